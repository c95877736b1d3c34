#pragma once
#include "core/kinds/Electrical.h"
#include "electrical/devices/ElectricalDeviceExtension.h"

namespace Norvaskel {

using FireAlarmDevice = ElectricalDeviceExtension<Kinds::FireAlarmDevice>;

}  // namespace Norvaskel
