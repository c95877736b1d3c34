#pragma once
#include "objects/placeholders/PlaceholderExtension.h"
#include "objects/placeholders/PlaceholderParameters.h"
#include "shared/FamilyKind.h"

namespace Norvaskel {

// Parametric object "NK_CablecarrierPlaceholder".
using CableCarrierPlaceholder =
    FamilyKind<PlaceholderExtension<Discipline::kCableCarrier>, RVGUID::Parse("{986E9802-C00A-456A-BD3F-49447F0E9D75}"),
               "NK_CablecarrierPlaceholder", 1, CableCarrierPlaceholderTables>;

}  // namespace Norvaskel
