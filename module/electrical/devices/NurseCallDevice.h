#pragma once
#include "electrical/devices/ElectricalDeviceExtension.h"

namespace Norvaskel {

// Parametric object "NK_NurseCallDevice".
using NurseCallDevice =
    ElectricalDeviceExtension<8, RVGUID::Parse("{512D8527-3E7F-445F-96DC-5EDAAA7D627A}"), "NK_NurseCallDevice">;

}  // namespace Norvaskel
