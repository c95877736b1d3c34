#pragma once
// The electrical device types: one code per device object (1 to 17), the
// object's universal name and the tool that places it.
#include <cstdint>

#include "TXString.h"
#include "sdk/SDKTypes.h"

namespace Norvaskel {

// The device type of a parametric object by its universal name (compared
// exactly); 0 for any other object.
int32_t GetElectricalDeviceType(RVHandle object);
int32_t GetElectricalDeviceTypeByName(const TXString& universalName);
// The universal name of the tool of a device type; empty for other codes.
TXString GetElectricalDeviceToolName(int32_t deviceType);

}  // namespace Norvaskel
