#pragma once
#include "core/kinds/Electrical.h"
#include "shared/PointTool.h"

namespace Norvaskel {

using SecurityDevice_ToolDef = PointTool<Kinds::SecurityDevice>;

}  // namespace Norvaskel
