#pragma once
#include "shared/PointTool.h"

namespace Norvaskel {

using MechanicalEquipmentDefTool = PointTool<RVGUID::Parse("{C308D815-9330-441D-A97D-573A24DA6FE0}"),
                                             "tz_MechanicalEquipment TOOL", "NK_MechanicalEquipment">;

}  // namespace Norvaskel
