#pragma once
#include "shared/PointTool.h"

namespace Norvaskel {

using DuctAccessoryDefTool =
    PointTool<RVGUID::Parse("{12A8FBDC-97F0-4B77-AE8D-C2D6BFDF67EC}"), "tz_DuctAccessory TOOL", "NK_DuctAccessory">;

}  // namespace Norvaskel
