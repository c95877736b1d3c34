#pragma once
#include "core/kinds/Electrical.h"
#include "shared/PointTool.h"

namespace Norvaskel {

using JunctionBox_ToolDef = PointTool<Kinds::JunctionBox>;

}  // namespace Norvaskel
