#include "ui/widgets/CShapePaneWidgetRaw.h"

namespace RVFC::PluginSupport {

CWidgetsEditProvider::CWidget CShapePaneWidgetRaw::CreateWidget(CWidgetsEditProvider& editor, int16_t indentLevel) {
    CWidgetsEditProvider::CWidget widget = editor.AddWidget(GetWidgetID(), m_widgetType, m_caption);
    widget.SetIndentLevel(indentLevel);
    return widget;
}

}  // namespace RVFC::PluginSupport
