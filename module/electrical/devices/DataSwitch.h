#pragma once
#include "electrical/devices/ElectricalDeviceExtension.h"

namespace Norvaskel {

// Parametric object "NK_DataSwitch".
using DataSwitch =
    ElectricalDeviceExtension<16, RVGUID::Parse("{DB3FAEF7-C2AA-4894-8ED8-D695B69D8931}"), "NK_DataSwitch">;

}  // namespace Norvaskel
