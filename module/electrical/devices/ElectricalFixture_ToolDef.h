#pragma once
#include "core/kinds/Electrical.h"
#include "shared/PointTool.h"

namespace Norvaskel {

using ElectricalFixture_ToolDef = PointTool<Kinds::ElectricalFixture>;

}  // namespace Norvaskel
