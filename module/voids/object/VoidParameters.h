#pragma once
// The definition, parameter and choice tables of the void object.
#include "ParametricTables.h"

namespace Norvaskel {

const RVParametricTables& VoidTables();

}  // namespace Norvaskel
