#pragma once
#include "shared/PointTool.h"

namespace Norvaskel {

using DataSwitch_ToolDef =
    PointTool<RVGUID::Parse("{761CF0B7-21FF-4A52-8D62-7D1B0A4F25CD}"), "tz_DataSwitch Tool", "NK_DataSwitch">;

}  // namespace Norvaskel
