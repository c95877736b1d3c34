#pragma once
#include "shared/PointTool.h"

namespace Norvaskel {

using DataDevice_ToolDef =
    PointTool<RVGUID::Parse("{EABA6479-1B0C-4C35-8BE6-556B87664B24}"), "tz_DataDevice Tool", "NK_DataDevice">;

}  // namespace Norvaskel
