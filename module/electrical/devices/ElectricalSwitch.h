#pragma once
#include "electrical/devices/ElectricalDeviceExtension.h"

namespace Norvaskel {

// Parametric object "NK_ElectricalSwitch".
using ElectricalSwitch =
    ElectricalDeviceExtension<3, RVGUID::Parse("{8B350651-BE94-42D2-8001-4CF829FC26DF}"), "NK_ElectricalSwitch">;

}  // namespace Norvaskel
