#pragma once
#include "core/kinds/Electrical.h"
#include "shared/PointTool.h"

namespace Norvaskel {

using DataSwitch_ToolDef = PointTool<Kinds::DataSwitch>;

}  // namespace Norvaskel
