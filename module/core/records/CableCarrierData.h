#pragma once
// The cable-carrier extras of a component or tool.
#include <cstdint>

#include "rvfc/RVParametricObj.h"

namespace Norvaskel {

struct CableCarrierData {
    const RVFC::RVObjects::RVParametricObj* Owner = nullptr;  // what Load reads from; not owned
    int32_t Type = 0;                                         // a CableCarrierType code
    bool CableTrayHasCover = false;
    int64_t NumCompartments = 0;  // the parameter's own default is 1

    // A given owner becomes the record's owner; with an owner the fields are
    // read from its parameters "CableTrayHasCover", "NumCompartments" and
    // "Type" (a text holding the code). Without one nothing changes.
    void Load(const RVFC::RVObjects::RVParametricObj* owner);
};

}  // namespace Norvaskel
