#pragma once
#include "objects/components/ComponentExtension.h"
#include "objects/components/ComponentParameters.h"
#include "shared/FamilyKind.h"

namespace Norvaskel {

// Parametric object "NK_PipeComponent".
using PipeComponent =
    FamilyKind<ComponentExtension<Discipline::kPiping, CProviderSelectSimilar_PipeComponent>,
               RVGUID::Parse("{B8B970A1-5E3B-482C-B7E0-689CE9D22F00}"), "NK_PipeComponent", 1, PipeComponentTables>;

}  // namespace Norvaskel
