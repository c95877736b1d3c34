#include "ui/widgets/CShapePaneWidgetParam.h"

#include "rvfc/RVRecordObj.h"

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
    const RVObjects::RVRecordObj record(change.parameterRecord);
    if (m_hasExplicitType && m_explicitType == RVWidgetType::kCheckBox) {
        if (change.objectToWidget)
            change.access->SetBoolean(change.value, record.GetFieldBool(m_parameter));
        else
            record.SetFieldBool(m_parameter, change.access->GetBoolean(change.value));
    } else {
        if (change.objectToWidget)
            change.access->SetText(change.value, record.GetFieldText(m_parameter));
        else
            record.SetFieldText(m_parameter, change.access->GetText(change.value));
    }
    return false;
}

}  // namespace RVFC::PluginSupport
