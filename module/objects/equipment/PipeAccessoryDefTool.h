#pragma once
#include "shared/PointTool.h"

namespace Norvaskel {

using PipeAccessoryDefTool =
    PointTool<RVGUID::Parse("{B6C7099C-293D-406F-AEFF-0800939AE943}"), "tz_PipeAccessory TOOL", "NK_PipeAccessory">;

}  // namespace Norvaskel
