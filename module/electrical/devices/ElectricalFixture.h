#pragma once
#include "core/kinds/Electrical.h"
#include "electrical/devices/ElectricalDeviceExtension.h"

namespace Norvaskel {

using ElectricalFixture = ElectricalDeviceExtension<Kinds::ElectricalFixture>;

}  // namespace Norvaskel
