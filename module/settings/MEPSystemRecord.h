#pragma once
// One system of a discipline: a named network (a duct system, a pipe system,
// an electrical circuit) of one family and family type.
#include <cstdint>

#include "TXString.h"

namespace Norvaskel {

struct MEPSystemRecord {
    int32_t Id = -1;  // within its discipline; -1 = not yet stored
    int32_t Family = -1;
    int32_t FamilyType = -1;
    int32_t Number = -1;  // from 1
    TXString Name;
    // Electrical systems only.
    int32_t PanelId = -1;        // PanelID of the feeding panel; -1 = not assigned
    int32_t PanelPosition = -1;  // place among the panel's circuits, from 1
    double AdditionalLoad = 0.0;
    uint64_t NumberOfPoles = 1;
    int32_t VoltageId = -1;  // a voltage definition; -1 = none
    bool GroundWire = true;
    bool NeutralWire = true;

    bool IsValid() const { return !Name.IsEmpty() && Family != -1 && FamilyType != -1; }

    friend bool operator==(const MEPSystemRecord&, const MEPSystemRecord&) = default;
};

}  // namespace Norvaskel
