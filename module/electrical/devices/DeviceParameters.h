#pragma once
// The declaration tables of the electrical device objects other than the
// panels: the eleven typed devices share one parameter table, the generic
// electrical device has it without "Description" and "Type", and the switch
// has its own with its kinds and number. Their row order is the stored
// document's.
#include "ParametricTables.h"
#include "core/kinds/Electrical.h"

namespace Norvaskel {

// The tables of the device type; null for the panels, the circuit breaker and
// none.
const RVParametricTables* DeviceTables(ElectricalDeviceType deviceType);

}  // namespace Norvaskel
