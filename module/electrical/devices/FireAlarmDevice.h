#pragma once
#include "electrical/devices/ElectricalDeviceExtension.h"

namespace Norvaskel {

// Parametric object "NK_FireAlarmDevice".
using FireAlarmDevice =
    ElectricalDeviceExtension<7, RVGUID::Parse("{4AE7A9AB-0D39-4DFA-8BB0-2DBD9F672585}"), "NK_FireAlarmDevice">;

}  // namespace Norvaskel
