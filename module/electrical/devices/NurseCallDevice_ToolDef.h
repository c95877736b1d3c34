#pragma once
#include "core/kinds/Electrical.h"
#include "shared/PointTool.h"

namespace Norvaskel {

using NurseCallDevice_ToolDef = PointTool<Kinds::NurseCallDevice>;

}  // namespace Norvaskel
