#pragma once
// The declaration tables of the electrical device objects other than the
// panels: the eleven typed devices share one parameter table, the generic
// electrical device has it without "Description" and "Type", and the switch
// has its own with its kinds and number. Their row order is the stored
// document's.
#include <cstdint>

#include "ParametricTables.h"

namespace Norvaskel {

// The tables of the device type code (1 to 3, 5 to 11, 15, 16 and 17); null
// for the panels and any other code.
const RVParametricTables* DeviceTables(int32_t deviceType);

}  // namespace Norvaskel
