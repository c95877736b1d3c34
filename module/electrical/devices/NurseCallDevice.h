#pragma once
#include "core/kinds/Electrical.h"
#include "electrical/devices/ElectricalDeviceExtension.h"

namespace Norvaskel {

using NurseCallDevice = ElectricalDeviceExtension<Kinds::NurseCallDevice>;

}  // namespace Norvaskel
