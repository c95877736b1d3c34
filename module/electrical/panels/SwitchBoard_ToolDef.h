#pragma once
#include "core/kinds/Electrical.h"
#include "shared/PointTool.h"

namespace Norvaskel {

using SwitchBoard_ToolDef = PointTool<Kinds::SwitchBoard>;

}  // namespace Norvaskel
