#pragma once
#include "core/kinds/Electrical.h"
#include "electrical/devices/ElectricalDeviceExtension.h"

namespace MEP::Electrical {

using ElectricalDevice = Norvaskel::ElectricalDeviceExtension<Norvaskel::Kinds::ElectricalDevice>;

}  // namespace MEP::Electrical
