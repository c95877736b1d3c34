#pragma once
#include "core/kinds/Electrical.h"
#include "electrical/devices/ElectricalDeviceExtension.h"

namespace Norvaskel {

using CommunicationDevice = ElectricalDeviceExtension<Kinds::CommunicationDevice>;

}  // namespace Norvaskel
