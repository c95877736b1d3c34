#pragma once
#include "shared/PointTool.h"

namespace Norvaskel {

using LightingFixture_ToolDef =
    PointTool<RVGUID::Parse("{E58468F3-9499-43CD-A116-00AF03634D06}"), "tz_LightingFixture Tool", "NK_LightingFixture">;

}  // namespace Norvaskel
