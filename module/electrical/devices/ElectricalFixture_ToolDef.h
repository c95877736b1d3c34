#pragma once
#include "shared/PointTool.h"

namespace Norvaskel {

using ElectricalFixture_ToolDef = PointTool<RVGUID::Parse("{77855081-ECBD-4BC3-B352-D07559B000AB}"),
                                            "tz_ElectricalFixture Tool", "NK_ElectricalFixture">;

}  // namespace Norvaskel
