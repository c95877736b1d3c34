#pragma once
#include "objects/components/ComponentExtension.h"
#include "objects/components/ComponentParameters.h"
#include "shared/FamilyKind.h"

namespace Norvaskel {

// Parametric object "NK_DuctComponent".
using DuctComponent =
    FamilyKind<ComponentExtension<Discipline::kDucting, CProviderSelectSimilar_DuctFlexibleSegment>,
               RVGUID::Parse("{D53E89DB-EAA0-45F5-BA41-0899779E4843}"), "NK_DuctComponent", 1, DuctComponentTables>;

}  // namespace Norvaskel
