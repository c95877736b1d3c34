#pragma once
#include "core/kinds/Electrical.h"
#include "shared/PointTool.h"

namespace Norvaskel {

using DataDevice_ToolDef = PointTool<Kinds::DataDevice>;

}  // namespace Norvaskel
