#pragma once
#include "shared/PointTool.h"

namespace Norvaskel {

using SwitchBoard_ToolDef =
    PointTool<RVGUID::Parse("{79850A35-2045-4F9D-B5D9-9B48ADB87010}"), "tz_SwitchBoard Tool", "NK_SwitchBoard">;

}  // namespace Norvaskel
