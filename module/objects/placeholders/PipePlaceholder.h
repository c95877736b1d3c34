#pragma once
#include "core/kinds/Placeholders.h"
#include "objects/placeholders/PlaceholderExtension.h"
#include "objects/placeholders/PlaceholderParameters.h"
#include "shared/FamilyKind.h"

namespace Norvaskel {

using PipePlaceholder =
    FamilyKind<PlaceholderExtension<Discipline::kPiping>, Kinds::PipePlaceholder, PipePlaceholderTables>;

}  // namespace Norvaskel
