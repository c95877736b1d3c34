#pragma once
#include "shared/PointTool.h"

namespace MEP::Electrical {

using ElectricalDevice_ToolDef = Norvaskel::PointTool<RVGUID::Parse("{CF0265BE-5119-4A8F-8B22-01435E1794B8}"),
                                                      "tz_ElectricalDevice Tool", "NK_ElectricalDevice">;

}  // namespace MEP::Electrical
