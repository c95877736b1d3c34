#pragma once
#include "core/kinds/Components.h"
#include "objects/components/ComponentExtension.h"
#include "objects/components/ComponentParameters.h"
#include "shared/FamilyKind.h"

namespace Norvaskel {

using PipeComponent = FamilyKind<ComponentExtension<Discipline::kPiping, CProviderSelectSimilar_PipeComponent>,
                                 Kinds::PipeComponent, PipeComponentTables>;

}  // namespace Norvaskel
