#pragma once
#include "shared/PointTool.h"

namespace Norvaskel {

using JunctionBox_ToolDef =
    PointTool<RVGUID::Parse("{A5AD66FC-37C2-46A7-B6B9-6B9AA583C93A}"), "tz_Junctionbox Tool", "NK_Junctionbox">;

}  // namespace Norvaskel
