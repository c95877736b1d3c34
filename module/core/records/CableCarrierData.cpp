#include "core/records/CableCarrierData.h"

namespace Norvaskel {

void CableCarrierData::Load(const RVFC::RVObjects::RVParametricObj* owner) {
    if (owner) Owner = owner;
    if (!Owner) return;
    CableTrayHasCover = Owner->GetParamBool("CableTrayHasCover");
    NumCompartments = Owner->GetParamInt("NumCompartments");
    Type = static_cast<int32_t>(Owner->GetParamText("Type").ToInteger());
}

}  // namespace Norvaskel
