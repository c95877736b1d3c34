#pragma once
#include "shared/PointTool.h"

namespace Norvaskel {

using PlumbingFixtureDefTool =
    PointTool<RVGUID::Parse("{D5006FA4-7877-42EA-97C2-7C079064EB33}"), "tz_PlumbingFixture TOOL", "NK_PlumbingFixture">;

}  // namespace Norvaskel
