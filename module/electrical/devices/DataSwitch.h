#pragma once
#include "core/kinds/Electrical.h"
#include "electrical/devices/ElectricalDeviceExtension.h"

namespace Norvaskel {

using DataSwitch = ElectricalDeviceExtension<Kinds::DataSwitch>;

}  // namespace Norvaskel
