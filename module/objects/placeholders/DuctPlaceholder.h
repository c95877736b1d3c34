#pragma once
#include "core/kinds/Placeholders.h"
#include "objects/placeholders/PlaceholderExtension.h"
#include "objects/placeholders/PlaceholderParameters.h"
#include "shared/FamilyKind.h"

namespace Norvaskel {

using DuctPlaceholder =
    FamilyKind<PlaceholderExtension<Discipline::kDucting>, Kinds::DuctPlaceholder, DuctPlaceholderTables>;

}  // namespace Norvaskel
