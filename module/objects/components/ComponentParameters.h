#pragma once
// The declaration tables of the three component object types,
// "NK_DuctComponent", "NK_PipeComponent" and "NK_CablecarrierComponent":
// constants for the module's life.
//
// The three tables are drawn from one row table that marks which types carry
// each parameter. Their record formats are the platform's
// (ParametricTables.h): an extension hands them to RVExtensionParametric, and
// the host reads them through IExtensionParametric::GetTables.
#include "ParametricTables.h"

namespace Norvaskel {

const RVParametricTables& DuctComponentTables();
const RVParametricTables& PipeComponentTables();
const RVParametricTables& CableCarrierComponentTables();

}  // namespace Norvaskel
