#pragma once
#include "objects/ParametricKind.h"
#include "objects/placeholders/PlaceholderExtension.h"
#include "objects/placeholders/PlaceholderParameters.h"

namespace Norvaskel {

// Parametric object "NK_DuctPlaceholder".
using DuctPlaceholder =
    ParametricKind<PlaceholderExtension<Discipline::kDucting>, RVGUID::Parse("{0C37B224-97DF-453C-86C9-A027AC7988A6}"),
                   "NK_DuctPlaceholder", 1, DuctPlaceholderTables>;

}  // namespace Norvaskel
