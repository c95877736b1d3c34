#pragma once
#include "electrical/devices/ElectricalDeviceExtension.h"

namespace Norvaskel {

// Parametric object "NK_DataDevice".
using DataDevice =
    ElectricalDeviceExtension<6, RVGUID::Parse("{7EA05158-9B28-4329-8624-664B26F4BF22}"), "NK_DataDevice">;

}  // namespace Norvaskel
