#pragma once
#include "core/kinds/Electrical.h"
#include "shared/PointTool.h"

namespace Norvaskel {

using ElectricalSwitch_ToolDef = PointTool<Kinds::ElectricalSwitch>;

}  // namespace Norvaskel
