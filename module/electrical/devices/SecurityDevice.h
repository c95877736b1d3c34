#pragma once
#include "core/kinds/Electrical.h"
#include "electrical/devices/ElectricalDeviceExtension.h"

namespace Norvaskel {

using SecurityDevice = ElectricalDeviceExtension<Kinds::SecurityDevice>;

}  // namespace Norvaskel
