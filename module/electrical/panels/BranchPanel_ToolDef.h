#pragma once
#include "shared/PointTool.h"

namespace Norvaskel {

using BranchPanel_ToolDef =
    PointTool<RVGUID::Parse("{D1561DA5-1D15-4103-A735-789549EC5C81}"), "tz_BranchPanel Tool", "NK_BranchPanel">;

}  // namespace Norvaskel
