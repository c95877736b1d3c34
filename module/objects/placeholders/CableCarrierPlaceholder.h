#pragma once
#include "objects/ParametricKind.h"
#include "objects/placeholders/PlaceholderExtension.h"
#include "objects/placeholders/PlaceholderParameters.h"

namespace Norvaskel {

// Parametric object "NK_CablecarrierPlaceholder".
using CableCarrierPlaceholder = ParametricKind<PlaceholderExtension<Discipline::kCableCarrier>,
                                               RVGUID::Parse("{986E9802-C00A-456A-BD3F-49447F0E9D75}"),
                                               "NK_CablecarrierPlaceholder", 1, CableCarrierPlaceholderTables>;

}  // namespace Norvaskel
