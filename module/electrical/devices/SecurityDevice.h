#pragma once
#include "electrical/devices/ElectricalDeviceExtension.h"

namespace Norvaskel {

// Parametric object "NK_SecurityDevice".
using SecurityDevice =
    ElectricalDeviceExtension<9, RVGUID::Parse("{71B98C3A-FF70-40AE-BB35-DF4A9D7B3C65}"), "NK_SecurityDevice">;

}  // namespace Norvaskel
