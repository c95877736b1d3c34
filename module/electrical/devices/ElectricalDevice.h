#pragma once
#include "electrical/devices/ElectricalDeviceExtension.h"

namespace MEP::Electrical {

// Parametric object "NK_ElectricalDevice".
using ElectricalDevice =
    Norvaskel::ElectricalDeviceExtension<17, RVGUID::Parse("{5C9BCBF1-B716-42DF-B1E6-E6FAC7766C21}"),
                                         "NK_ElectricalDevice">;

}  // namespace MEP::Electrical
