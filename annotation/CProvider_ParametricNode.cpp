#include "annotation/CProvider_ParametricNode.h"

#include "annotation/TagLabelFields.h"
#include "annotation/TagLabelTables.h"
#include "rvfc/SDKLayer.h"

namespace Irrigation::Data {

using Provider = CObjTagLabelAssoc::CProvider_ParametricNode;

namespace {
// Host object property: the irrigation object number of a parametric object.
constexpr int32_t kObjectNumber = 1165;
}  // namespace

void Provider::AttachObject(RVHandle object) {
    m_object = std::make_unique<RVFC::RVObjects::RVParametricObj>(object);
}

TXString Provider::GetObjectName() { return m_object ? m_object->GetFormatName() : TXString(); }

bool Provider::IsTaggableField(int32_t index) const {
    return m_object && Norvaskel::IsTaggableParameter(*m_object, index);
}

uint64_t Provider::GetFieldCount() { return m_object ? Norvaskel::CountTaggableParameters(*m_object) : 0; }

TXString Provider::GetFieldName(uint64_t field) {
    const int32_t index = m_object ? Norvaskel::TaggableParameterIndex(*m_object, field) : -1;
    return index < 0 ? TXString() : m_object->GetParamName(index);
}

TXString Provider::GetFieldDisplayName(uint64_t field) {
    const int32_t index = m_object ? Norvaskel::TaggableParameterIndex(*m_object, field) : -1;
    return index < 0 ? TXString() : m_object->GetParamDisplayName(index);
}

TXString Provider::FormatFieldValue(const TXString& parameter, uint8_t withUnitMarks) {
    if (!m_object) return {};
    const int16_t type = m_object->GetParamType(parameter);
    const Norvaskel::UnitMarkSetting marks(withUnitMarks != 0);
    switch (type) {
        case RVFieldType::kInteger:
        case RVFieldType::kBoolean:
        case RVFieldType::kReal: {
            int32_t number = 0;
            if (!gSDK || !gSDK->GetObjectPropertyByCode(m_object->GetHandle(), kObjectNumber, number)) number = 0;
            // How the irrigation quantities are written is not settled: they stay empty.
            if (GetIrrigationQuantityTable().count({static_cast<int16_t>(number), parameter})) return {};
            return m_object->GetParamText(parameter);
        }
        default:
            return Norvaskel::HostParameterText(*m_object, parameter, type);
    }
}

}  // namespace Irrigation::Data
