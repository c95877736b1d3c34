#pragma once
#include "electrical/devices/ElectricalDeviceExtension.h"
#include "electrical/panels/PanelParameters.h"

namespace Norvaskel {

// Parametric object "NK_BranchPanel".
using BranchPanel = ElectricalDeviceExtension<12, RVGUID::Parse("{03D68E85-F92E-45EF-A0BB-4D7D32E3DD9A}"),
                                              "NK_BranchPanel", BranchPanelTables>;

}  // namespace Norvaskel
