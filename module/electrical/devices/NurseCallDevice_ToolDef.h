#pragma once
#include "shared/PointTool.h"

namespace Norvaskel {

using NurseCallDevice_ToolDef =
    PointTool<RVGUID::Parse("{24FE09BB-09EC-4A8B-98AD-395722104269}"), "tz_NurseCallDevice Tool", "NK_NurseCallDevice">;

}  // namespace Norvaskel
