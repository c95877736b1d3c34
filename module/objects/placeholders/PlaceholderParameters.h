#pragma once
// The declaration tables of the three placeholder object types,
// "NK_DuctPlaceholder", "NK_PipePlaceholder" and
// "NK_CablecarrierPlaceholder": constants for the module's life.
#include "ParametricTables.h"

namespace Norvaskel {

const RVParametricTables& DuctPlaceholderTables();
const RVParametricTables& PipePlaceholderTables();
const RVParametricTables& CableCarrierPlaceholderTables();

}  // namespace Norvaskel
