#pragma once
// The rules both tag-label field providers follow: which parameters are
// fields, how fields are numbered, and how the host writes a value that is no
// MEP quantity.
#include <cstdint>

#include "rvfc/RVParametricObj.h"

namespace Norvaskel {

// Hidden parameters ("__" and more) and parameters without a display name
// are no fields.
bool IsTaggableParameter(const RVFC::RVObjects::RVParametricObj& object, int32_t index);
uint64_t CountTaggableParameters(const RVFC::RVObjects::RVParametricObj& object);
// The index of the parameter that is field `field`; -1 past the last field.
int32_t TaggableParameterIndex(const RVFC::RVObjects::RVParametricObj& object, uint64_t field);
// The text of a parameter of a type that the providers do not convert
// themselves: measures in the document's units, a pop-up's shown choice,
// anything else as its text.
TXString HostParameterText(const RVFC::RVObjects::RVParametricObj& object, const TXString& name, int16_t type);

// Sets the host's unit-mark setting (163) for the length of a value's
// formatting and puts the earlier value back.
class UnitMarkSetting {
public:
    explicit UnitMarkSetting(bool withMarks);
    ~UnitMarkSetting();
    UnitMarkSetting(const UnitMarkSetting&) = delete;
    UnitMarkSetting& operator=(const UnitMarkSetting&) = delete;

private:
    uint8_t m_saved = 1;
};

}  // namespace Norvaskel
