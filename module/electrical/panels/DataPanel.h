#pragma once
#include "electrical/devices/ElectricalDeviceExtension.h"
#include "electrical/panels/PanelParameters.h"

namespace Norvaskel {

// Parametric object "NK_DataPanel".
using DataPanel = ElectricalDeviceExtension<14, RVGUID::Parse("{C588539F-30B6-4D22-AAEC-1BFEE385C66B}"), "NK_DataPanel",
                                            DataPanelTables>;

}  // namespace Norvaskel
