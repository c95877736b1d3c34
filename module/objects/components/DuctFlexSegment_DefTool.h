#pragma once
#include "objects/components/ComponentTools.h"

namespace Norvaskel {

using DuctFlexSegment_DefTool =
    FlexibleSegmentTool<RVGUID::Parse("{237360BF-8597-4370-97E2-677665BC2485}"), "tz_Duct Flexible Segment Tool",
                        "Duct Flexible Segment", Discipline::kDucting>;

}  // namespace Norvaskel
