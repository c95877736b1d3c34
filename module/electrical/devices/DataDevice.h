#pragma once
#include "core/kinds/Electrical.h"
#include "electrical/devices/ElectricalDeviceExtension.h"

namespace Norvaskel {

using DataDevice = ElectricalDeviceExtension<Kinds::DataDevice>;

}  // namespace Norvaskel
