#pragma once
#include "objects/placeholders/PlaceholderExtension.h"
#include "objects/placeholders/PlaceholderParameters.h"
#include "shared/FamilyKind.h"

namespace Norvaskel {

// Parametric object "NK_PipePlaceholder".
using PipePlaceholder =
    FamilyKind<PlaceholderExtension<Discipline::kPiping>, RVGUID::Parse("{CAD43811-47DE-4A44-901B-1F431CB721CC}"),
               "NK_PipePlaceholder", 1, PipePlaceholderTables>;

}  // namespace Norvaskel
