#pragma once
#include "electrical/devices/ElectricalDeviceExtension.h"

namespace Norvaskel {

// Parametric object "NK_TelephoneDevice".
using TelephoneDevice =
    ElectricalDeviceExtension<10, RVGUID::Parse("{F06C5CF6-BEB9-4D67-AC01-F1745077F373}"), "NK_TelephoneDevice">;

}  // namespace Norvaskel
