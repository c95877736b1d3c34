#pragma once
#include "electrical/devices/ElectricalDeviceExtension.h"

namespace Norvaskel {

// Parametric object "NK_CommunicationDevice".
using CommunicationDevice =
    ElectricalDeviceExtension<5, RVGUID::Parse("{7D7145A7-E5B1-4D81-923B-84342AE06DAB}"), "NK_CommunicationDevice">;

}  // namespace Norvaskel
