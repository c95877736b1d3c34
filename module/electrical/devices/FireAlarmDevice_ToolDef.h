#pragma once
#include "core/kinds/Electrical.h"
#include "shared/PointTool.h"

namespace Norvaskel {

using FireAlarmDevice_ToolDef = PointTool<Kinds::FireAlarmDevice>;

}  // namespace Norvaskel
