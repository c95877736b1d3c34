#pragma once
#include "core/kinds/Equipment.h"
#include "shared/PointTool.h"

namespace Norvaskel {

using DuctAccessoryDefTool = PointTool<Kinds::DuctAccessory>;

}  // namespace Norvaskel
