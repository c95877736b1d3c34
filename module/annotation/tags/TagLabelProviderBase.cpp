/*
 * Implements the shared provider calls over the bound parametric object. Field counts and names go
 * through the taggable-parameter rules, and values dispatch by record field type to the subclass's
 * NumberText or to the host's text. Until something is bound, counts are zero and names and values
 * are empty.
 */
#include "annotation/tags/TagLabelProviderBase.h"

#include "annotation/tags/TagLabelFields.h"

namespace Norvaskel {

bool TagLabelProviderBase::IsTaggableField(int32_t index) const {
    return m_bound && IsTaggableParameter(m_object, index);
}

uint64_t TagLabelProviderBase::GetFieldCount() { return m_bound ? CountTaggableParameters(m_object) : 0; }

TXString TagLabelProviderBase::GetFieldName(uint64_t field) {
    const int32_t index = m_bound ? TaggableParameterIndex(m_object, field) : -1;
    return index < 0 ? TXString() : m_object.GetParamName(index);
}

TXString TagLabelProviderBase::GetFieldDisplayName(uint64_t field) {
    const int32_t index = m_bound ? TaggableParameterIndex(m_object, field) : -1;
    return index < 0 ? TXString() : m_object.GetParamDisplayName(index);
}

TXString TagLabelProviderBase::FormatFieldValue(const TXString& parameter, uint8_t withUnitMarks) {
    // The label names the field (so it is read through the record); an
    // object without it shows nothing.
    if (!m_bound || !m_object.GetParamRecord().HasField(parameter)) return {};
    const int16_t type = m_object.GetParamRecord().GetFieldType(parameter);
    // Built before the switch, so both branches format with the requested unit marks, host
    // conversions included; the earlier setting comes back when the function exits.
    const UnitMarkSetting marks(withUnitMarks != 0);
    switch (type) {
        case RVFieldType::kInteger:
        case RVFieldType::kBoolean:
        case RVFieldType::kReal:
            return NumberText(parameter, withUnitMarks != 0);
        default:
            return HostParameterText(m_object, parameter, type);
    }
}

}  // namespace Norvaskel
