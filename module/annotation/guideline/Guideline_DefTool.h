#pragma once
#include "shared/PointTool.h"

namespace Norvaskel {

using Guideline_DefTool =
    PointTool<RVGUID::Parse("{858AF12B-0A62-487F-89E2-6942576E2889}"), "tz_Guideline Tool", "NK_Guideline">;

}  // namespace Norvaskel
