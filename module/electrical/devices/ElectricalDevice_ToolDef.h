#pragma once
#include "core/kinds/Electrical.h"
#include "shared/PointTool.h"

namespace MEP::Electrical {

using ElectricalDevice_ToolDef = Norvaskel::PointTool<Norvaskel::Kinds::ElectricalDevice>;

}  // namespace MEP::Electrical
