#pragma once
#include "core/kinds/Equipment.h"
#include "shared/PointTool.h"

namespace Norvaskel {

using MechanicalEquipmentDefTool = PointTool<Kinds::MechanicalEquipment>;

}  // namespace Norvaskel
