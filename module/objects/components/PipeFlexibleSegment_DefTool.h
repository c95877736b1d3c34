#pragma once
#include "core/kinds/Components.h"
#include "objects/components/ComponentTools.h"

namespace Norvaskel {

using PipeFlexibleSegment_DefTool = FlexibleSegmentTool<Kinds::PipeFlexibleSegment, Discipline::kPiping>;

}  // namespace Norvaskel
