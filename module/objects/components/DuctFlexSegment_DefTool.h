#pragma once
#include "core/kinds/Components.h"
#include "objects/components/ComponentTools.h"

namespace Norvaskel {

using DuctFlexSegment_DefTool = FlexibleSegmentTool<Kinds::DuctFlexibleSegment, Discipline::kDucting>;

}  // namespace Norvaskel
