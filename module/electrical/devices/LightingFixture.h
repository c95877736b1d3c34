#pragma once
#include "core/kinds/Electrical.h"
#include "electrical/devices/ElectricalDeviceExtension.h"

namespace Norvaskel {

using LightingFixture = ElectricalDeviceExtension<Kinds::LightingFixture>;

}  // namespace Norvaskel
