#pragma once
#include "shared/PointTool.h"

namespace Norvaskel {

using OtherElectricalDevice_ToolDef = PointTool<RVGUID::Parse("{FF59D5FB-96C4-40D8-86E3-7E3F445470C6}"),
                                                "tz_OtherElectricalDevice Tool", "NK_OtherElectricalDevice">;

}  // namespace Norvaskel
