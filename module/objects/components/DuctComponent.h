#pragma once
#include "core/kinds/Components.h"
#include "objects/components/ComponentExtension.h"
#include "objects/components/ComponentParameters.h"
#include "shared/FamilyKind.h"

namespace Norvaskel {

using DuctComponent = FamilyKind<ComponentExtension<Discipline::kDucting, CProviderSelectSimilar_DuctFlexibleSegment>,
                                 Kinds::DuctComponent, DuctComponentTables>;

}  // namespace Norvaskel
