#include "ui/widgets/CShapePaneWidgetWarning.h"

namespace RVFC::PluginSupport {

CWidgetsEditProvider::CWidget CShapePaneWidgetWarning::CreateWidget(CWidgetsEditProvider& editor, int16_t indentLevel) {
    CWidgetsEditProvider::CWidget widget = editor.AddWidget(GetWidgetID(), RVWidgetType::kWarning, m_text);
    widget.SetIndentLevel(indentLevel);
    widget.SetWarningStyle(true);
    return widget;
}

}  // namespace RVFC::PluginSupport
