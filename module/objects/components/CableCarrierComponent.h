#pragma once
#include "objects/components/ComponentExtension.h"
#include "objects/components/ComponentParameters.h"
#include "shared/FamilyKind.h"

namespace Norvaskel {

// Parametric object "NK_CablecarrierComponent".
using CableCarrierComponent =
    FamilyKind<ComponentExtension<Discipline::kCableCarrier, CProviderSelectSimilar_CableCarrierComponent>,
               RVGUID::Parse("{91B3538A-5580-4CE7-BE2B-4BA39CF86D0C}"), "NK_CablecarrierComponent", 1,
               CableCarrierComponentTables>;

}  // namespace Norvaskel
