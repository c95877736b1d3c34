/*
 * Fills a CableCarrierData record from its owner's shared parameters.
 */
#include "core/records/CableCarrierData.h"

#include "core/records/SharedParams.h"

namespace Norvaskel {

void CableCarrierData::Load(const RVFC::RVObjects::RVParametricObj* owner) {
    // A null argument keeps the owner from an earlier call, so the record can be re-read.
    if (owner) Owner = owner;
    if (!Owner) return;
    CableTrayHasCover = Owner->Get(SharedParam::kCableTrayHasCover);
    NumCompartments = Owner->Get(SharedParam::kNumCompartments);
    Type = static_cast<int32_t>(Owner->Get(SharedParam::kType).ToInteger());
}

}  // namespace Norvaskel
