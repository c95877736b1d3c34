/*
 * Decides which parameters of a parametric object count as tag-label fields, numbers them, and
 * writes the text of types the providers leave to the host. Field numbers are positions among
 * taggable parameters only, so counting and index lookup rescan with the same test.
 * UnitMarkSetting changes the host's unit-mark setting only for the lifetime of one object.
 */
#include "annotation/tags/TagLabelFields.h"

#include "rvfc/SDKLayer.h"

namespace Norvaskel {

using RVFC::RVObjects::RVParametricObj;

bool IsTaggableParameter(const RVParametricObj& object, int32_t index) {
    const TXString parameter = object.GetParamName(index);
    const std::string& name = parameter.str();
    // The prefix test needs at least three characters: "__w" is hidden, while a name of exactly
    // "__" falls through to the display-name test.
    if (name.size() >= 3 && name.compare(0, 2, "__") == 0) return false;
    return !object.GetParamDisplayName(index).IsEmpty();
}

uint64_t CountTaggableParameters(const RVParametricObj& object) {
    uint64_t count = 0;
    for (int32_t i = 0; i < object.GetParamCount(); ++i)
        if (IsTaggableParameter(object, i)) ++count;
    return count;
}

int32_t TaggableParameterIndex(const RVParametricObj& object, uint64_t field) {
    uint64_t seen = 0;
    for (int32_t i = 0; i < object.GetParamCount(); ++i)
        if (IsTaggableParameter(object, i) && seen++ == field) return i;
    return -1;
}

TXString HostParameterText(const RVParametricObj& object, const TXString& name, int16_t type) {
    HostSDK* sdk = gSDK;
    switch (type) {
        case RVFieldType::kLength:
        case 10:  // x and y coordinates
        case 11:
            return sdk->LengthToText(object.GetParamRecord().GetFieldReal(name));
        case RVFieldType::kPopup: {
            TXString stored = object.GetParamRecord().GetFieldText(name);
            // Maps the stored value to its choice's shown text; a value that no choice holds is
            // returned as stored.
            for (const RVParameterChoice& choice : object.GetParamChoices(name))
                if (choice.value == stored) return choice.text;
            return stored;
        }
        case RVFieldType::kAngle:
            return sdk->AngleToText(object.GetParamRecord().GetFieldReal(name));
        case RVFieldType::kArea:
            return sdk->AreaToText(object.GetParamRecord().GetFieldReal(name));
        case RVFieldType::kVolume:
            return sdk->VolumeToText(object.GetParamRecord().GetFieldReal(name));
        default:
            return object.GetParamRecord().GetFieldText(name);
    }
}

UnitMarkSetting::UnitMarkSetting(bool withMarks) {
    // The current value is read before the new one is written and the destructor writes it back,
    // so the setting returns to its earlier state at scope exit, early returns included.
    gSDK->GetHostSettingByCode(SDKMeasureTexts::kShowUnitMarks, &m_saved, sizeof m_saved);
    const uint8_t flag = withMarks ? 1 : 0;
    gSDK->SetHostSettingByCode(SDKMeasureTexts::kShowUnitMarks, &flag, sizeof flag);
}

UnitMarkSetting::~UnitMarkSetting() {
    gSDK->SetHostSettingByCode(SDKMeasureTexts::kShowUnitMarks, &m_saved, sizeof m_saved);
}

}  // namespace Norvaskel
