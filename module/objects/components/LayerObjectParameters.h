#pragma once
// The declaration tables of the insulation and lining objects, "NK_Insulation"
// and "NK_Lining": one parameter and choice table, two definition records.
#include "ParametricTables.h"

namespace Norvaskel {

const RVParametricTables& InsulationObjectTables();
const RVParametricTables& LiningObjectTables();

}  // namespace Norvaskel
