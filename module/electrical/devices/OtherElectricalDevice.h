#pragma once
#include "electrical/devices/ElectricalDeviceExtension.h"

namespace Norvaskel {

// Parametric object "NK_OtherElectricalDevice".
using OtherElectricalDevice =
    ElectricalDeviceExtension<11, RVGUID::Parse("{17422C88-454B-4CB1-B8B0-540CB5612945}"), "NK_OtherElectricalDevice">;

}  // namespace Norvaskel
