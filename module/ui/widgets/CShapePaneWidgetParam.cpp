#include "ui/widgets/CShapePaneWidgetParam.h"

#include "ui/widgets/WidgetParameters.h"

namespace RVFC::PluginSupport {

CWidgetsEditProvider::CWidget CShapePaneWidgetParam::CreateWidget(CWidgetsEditProvider& editor, int16_t indentLevel) {
    CWidgetsEditProvider::CWidget widget;
    if (m_hasExplicitType) {
        widget = editor.AddTypedParamWidget(GetWidgetID(), m_explicitType, m_parameter, m_caption);
    } else {
        widget = editor.AddParamWidget(GetWidgetID(), m_parameter);
        // A parameter the host shows as a check box moves boolean values.
        if (widget.GetWidgetType() == RVWidgetType::kCheckBox) {
            m_explicitType = RVWidgetType::kCheckBox;
            m_hasExplicitType = true;
        }
    }
    widget.SetIndentLevel(indentLevel);
    return widget;
}

bool CShapePaneWidgetParam::OnWidgetChange(const WidgetChangeMessage& change) {
    if (change.widgetID != GetWidgetID() || !change.access) return false;
    // The object's record, or the format of a type's defaults: fields alike.
    PaneParameters record(change.parameterRecord);
    // A value the object refuses leaves the widget showing what it holds.
    if (m_hasExplicitType && m_explicitType == RVWidgetType::kCheckBox) {
        if (change.objectToWidget || !record.SetFieldBool(m_parameter, change.access->GetBoolean(change.value)))
            change.access->SetBoolean(change.value, record.GetFieldBool(m_parameter));
    } else {
        if (change.objectToWidget || !record.SetFieldText(m_parameter, change.access->GetText(change.value)))
            change.access->SetText(change.value, record.GetFieldText(m_parameter));
    }
    return false;
}

}  // namespace RVFC::PluginSupport
