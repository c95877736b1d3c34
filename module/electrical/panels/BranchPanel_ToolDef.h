#pragma once
#include "core/kinds/Electrical.h"
#include "shared/PointTool.h"

namespace Norvaskel {

using BranchPanel_ToolDef = PointTool<Kinds::BranchPanel>;

}  // namespace Norvaskel
