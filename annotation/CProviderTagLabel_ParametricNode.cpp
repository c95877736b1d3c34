#include "annotation/CProviderTagLabel_ParametricNode.h"

#include "annotation/TagLabelFields.h"
#include "annotation/TagLabelTables.h"
#include "module/interfaces/ICustomUnitsSupport.h"
#include "rvfc/RVCOMPtr.h"
#include "rvfc/SDKLayer.h"

namespace RVFC::PluginSupport {

void CProviderTagLabel_ParametricNode::AttachObject(RVHandle object) {
    if (gSDK && gSDK->GetObjectTypeCode(object) == RVObjectType::kParametric) m_object = RVObjects::RVParametricObj(object);
}

TXString CProviderTagLabel_ParametricNode::GetObjectName() { return m_object.GetFormatName(); }

bool CProviderTagLabel_ParametricNode::IsTaggableField(int32_t index) const {
    return m_object && Norvaskel::IsTaggableParameter(m_object, index);
}

uint64_t CProviderTagLabel_ParametricNode::GetFieldCount() {
    return m_object ? Norvaskel::CountTaggableParameters(m_object) : 0;
}

TXString CProviderTagLabel_ParametricNode::GetFieldName(uint64_t field) {
    const int32_t index = m_object ? Norvaskel::TaggableParameterIndex(m_object, field) : -1;
    return index < 0 ? TXString() : m_object.GetParamName(index);
}

TXString CProviderTagLabel_ParametricNode::GetFieldDisplayName(uint64_t field) {
    const int32_t index = m_object ? Norvaskel::TaggableParameterIndex(m_object, field) : -1;
    return index < 0 ? TXString() : m_object.GetParamDisplayName(index);
}

TXString CProviderTagLabel_ParametricNode::FormatFieldValue(const TXString& parameter, uint8_t withUnitMarks) {
    if (!m_object) return {};
    const TXString universalName = m_object.GetFormatName();
    const int16_t type = m_object.GetParamType(parameter);
    const Norvaskel::UnitMarkSetting marks(withUnitMarks != 0);
    switch (type) {
        case RVFieldType::kInteger:
        case RVFieldType::kBoolean:
        case RVFieldType::kReal: {
            const auto& table = GetTagLabelUnitTable();
            const auto row = table.find({universalName, parameter});
            if (row == table.end()) return m_object.GetParamText(parameter);
            TXString text;
            const double value = m_object.GetParamReal(parameter);
            RVCOMPtr<RerureVidez::Objects::ICustomUnitsSupport> units(RerureVidez::Objects::ICustomUnitsSupport::kID);
            if (units)
                units->FormatValue(Norvaskel::MakeCustomUnitKey(row->second.discipline, row->second.quantity), value,
                                   text, withUnitMarks != 0);
            return text;
        }
        default:
            return Norvaskel::HostParameterText(m_object, parameter, type);
    }
}

}  // namespace RVFC::PluginSupport
