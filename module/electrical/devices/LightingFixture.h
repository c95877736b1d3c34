#pragma once
#include "electrical/devices/ElectricalDeviceExtension.h"

namespace Norvaskel {

// Parametric object "NK_LightingFixture".
using LightingFixture =
    ElectricalDeviceExtension<2, RVGUID::Parse("{47FDF016-881E-4B6A-AE2D-44556DC43DF2}"), "NK_LightingFixture">;

}  // namespace Norvaskel
