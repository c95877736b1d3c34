#pragma once
#include "objects/placeholders/PlaceholderExtension.h"
#include "objects/placeholders/PlaceholderParameters.h"
#include "shared/FamilyKind.h"

namespace Norvaskel {

// Parametric object "NK_DuctPlaceholder".
using DuctPlaceholder =
    FamilyKind<PlaceholderExtension<Discipline::kDucting>, RVGUID::Parse("{0C37B224-97DF-453C-86C9-A027AC7988A6}"),
               "NK_DuctPlaceholder", 1, DuctPlaceholderTables>;

}  // namespace Norvaskel
