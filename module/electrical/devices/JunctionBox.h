#pragma once
#include "electrical/devices/ElectricalDeviceExtension.h"

namespace Norvaskel {

// Parametric object "NK_Junctionbox".
using JunctionBox =
    ElectricalDeviceExtension<15, RVGUID::Parse("{3EB47683-AB54-4DFF-A15A-4CE2A7183E97}"), "NK_Junctionbox">;

}  // namespace Norvaskel
