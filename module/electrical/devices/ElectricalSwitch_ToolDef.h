#pragma once
#include "shared/PointTool.h"

namespace Norvaskel {

using ElectricalSwitch_ToolDef = PointTool<RVGUID::Parse("{4D50F0FD-1060-4D10-8C9C-AF31F910D151}"),
                                           "tz_ElectricalSwitch Tool", "NK_ElectricalSwitch">;

}  // namespace Norvaskel
