#pragma once
#include "core/kinds/Placeholders.h"
#include "objects/placeholders/PlaceholderExtension.h"
#include "objects/placeholders/PlaceholderParameters.h"
#include "shared/FamilyKind.h"

namespace Norvaskel {

using CableCarrierPlaceholder = FamilyKind<PlaceholderExtension<Discipline::kCableCarrier>,
                                           Kinds::CableCarrierPlaceholder, CableCarrierPlaceholderTables>;

}  // namespace Norvaskel
