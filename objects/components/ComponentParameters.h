#pragma once
// The declaration tables of the three component object types,
// "NK_DuctComponent", "NK_PipeComponent" and "NK_CablecarrierComponent":
// constants for the module's life.
#include "ParametricTables.h"

namespace Norvaskel {

const RVParametricTables& DuctComponentTables();
const RVParametricTables& PipeComponentTables();
const RVParametricTables& CableCarrierComponentTables();

}  // namespace Norvaskel
