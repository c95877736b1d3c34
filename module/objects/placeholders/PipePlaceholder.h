#pragma once
#include "objects/ParametricKind.h"
#include "objects/placeholders/PlaceholderExtension.h"
#include "objects/placeholders/PlaceholderParameters.h"

namespace Norvaskel {

// Parametric object "NK_PipePlaceholder".
using PipePlaceholder =
    ParametricKind<PlaceholderExtension<Discipline::kPiping>, RVGUID::Parse("{CAD43811-47DE-4A44-901B-1F431CB721CC}"),
                   "NK_PipePlaceholder", 1, PipePlaceholderTables>;

}  // namespace Norvaskel
