#pragma once
#include "electrical/devices/ElectricalDeviceExtension.h"

namespace Norvaskel {

// Parametric object "NK_ElectricalFixture".
using ElectricalFixture =
    ElectricalDeviceExtension<1, RVGUID::Parse("{B031CCB3-2DD6-482E-800E-808C2D41A4F9}"), "NK_ElectricalFixture">;

}  // namespace Norvaskel
