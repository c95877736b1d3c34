#pragma once
#include "core/kinds/Electrical.h"
#include "electrical/devices/ElectricalDeviceExtension.h"

namespace Norvaskel {

using JunctionBox = ElectricalDeviceExtension<Kinds::JunctionBox>;

}  // namespace Norvaskel
