#pragma once
#include "objects/components/ComponentTools.h"

namespace Norvaskel {

using PipeFlexibleSegment_DefTool =
    FlexibleSegmentTool<RVGUID::Parse("{3BFB4DE4-32A3-461E-BFFA-CE47C540F29E}"), "tz_Pipe Flexible Segment Tool",
                        "Pipe Flexible Segment", Discipline::kPiping>;

}  // namespace Norvaskel
