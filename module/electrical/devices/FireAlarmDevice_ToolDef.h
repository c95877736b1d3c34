#pragma once
#include "shared/PointTool.h"

namespace Norvaskel {

using FireAlarmDevice_ToolDef =
    PointTool<RVGUID::Parse("{8B04A40A-F4AF-4678-84AF-CF2F10CBEC61}"), "tz_FireAlarmDevice Tool", "NK_FireAlarmDevice">;

}  // namespace Norvaskel
