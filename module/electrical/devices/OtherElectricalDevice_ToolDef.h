#pragma once
#include "core/kinds/Electrical.h"
#include "shared/PointTool.h"

namespace Norvaskel {

using OtherElectricalDevice_ToolDef = PointTool<Kinds::OtherElectricalDevice>;

}  // namespace Norvaskel
