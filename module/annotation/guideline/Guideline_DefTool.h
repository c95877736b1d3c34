#pragma once
#include "core/kinds/Annotation.h"
#include "shared/PointTool.h"

namespace Norvaskel {

using Guideline_DefTool = PointTool<Kinds::Guideline>;

}  // namespace Norvaskel
