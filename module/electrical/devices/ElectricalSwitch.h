#pragma once
#include "core/kinds/Electrical.h"
#include "electrical/devices/ElectricalDeviceExtension.h"

namespace Norvaskel {

using ElectricalSwitch = ElectricalDeviceExtension<Kinds::ElectricalSwitch>;

}  // namespace Norvaskel
