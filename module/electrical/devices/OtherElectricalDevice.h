#pragma once
#include "core/kinds/Electrical.h"
#include "electrical/devices/ElectricalDeviceExtension.h"

namespace Norvaskel {

using OtherElectricalDevice = ElectricalDeviceExtension<Kinds::OtherElectricalDevice>;

}  // namespace Norvaskel
