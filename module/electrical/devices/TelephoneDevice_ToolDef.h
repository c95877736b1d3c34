#pragma once
#include "core/kinds/Electrical.h"
#include "shared/PointTool.h"

namespace Norvaskel {

using TelephoneDevice_ToolDef = PointTool<Kinds::TelephoneDevice>;

}  // namespace Norvaskel
