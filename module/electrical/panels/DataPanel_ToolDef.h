#pragma once
#include "shared/PointTool.h"

namespace Norvaskel {

using DataPanel_ToolDef =
    PointTool<RVGUID::Parse("{98332F62-C098-4523-B798-2064D2A84E3E}"), "tz_DataPanel Tool", "NK_DataPanel">;

}  // namespace Norvaskel
