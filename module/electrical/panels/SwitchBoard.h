#pragma once
#include "electrical/devices/ElectricalDeviceExtension.h"
#include "electrical/panels/PanelParameters.h"

namespace Norvaskel {

// Parametric object "NK_SwitchBoard".
using SwitchBoard = ElectricalDeviceExtension<13, RVGUID::Parse("{965E0380-6443-4C09-B165-1A5AA8899175}"),
                                              "NK_SwitchBoard", SwitchBoardTables>;

}  // namespace Norvaskel
