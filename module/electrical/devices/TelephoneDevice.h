#pragma once
#include "core/kinds/Electrical.h"
#include "electrical/devices/ElectricalDeviceExtension.h"

namespace Norvaskel {

using TelephoneDevice = ElectricalDeviceExtension<Kinds::TelephoneDevice>;

}  // namespace Norvaskel
