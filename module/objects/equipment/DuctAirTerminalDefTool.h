#pragma once
#include "shared/PointTool.h"

namespace Norvaskel {

using DuctAirTerminalDefTool =
    PointTool<RVGUID::Parse("{7D6FB0EB-C532-4071-BF18-B86CB284F242}"), "tz_Air Terminal Tool", "NK_AirTerminal">;

}  // namespace Norvaskel
