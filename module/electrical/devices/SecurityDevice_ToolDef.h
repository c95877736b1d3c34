#pragma once
#include "shared/PointTool.h"

namespace Norvaskel {

using SecurityDevice_ToolDef =
    PointTool<RVGUID::Parse("{3483E6D1-DE06-413B-8A3E-9B3BDFF8380A}"), "tz_SecurityDevice Tool", "NK_SecurityDevice">;

}  // namespace Norvaskel
