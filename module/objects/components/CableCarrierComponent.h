#pragma once
#include "core/kinds/Components.h"
#include "objects/components/ComponentExtension.h"
#include "objects/components/ComponentParameters.h"
#include "shared/FamilyKind.h"

namespace Norvaskel {

using CableCarrierComponent =
    FamilyKind<ComponentExtension<Discipline::kCableCarrier, CProviderSelectSimilar_CableCarrierComponent>,
               Kinds::CableCarrierComponent, CableCarrierComponentTables>;

}  // namespace Norvaskel
