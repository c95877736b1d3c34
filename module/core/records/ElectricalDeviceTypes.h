#pragma once
// The electrical device types: one code per device object (1 to 17), the
// object's universal name and the tool that places it.
#include <cstdint>

#include "TXString.h"
#include "sdk/SDKTypes.h"

namespace Norvaskel {

// The device type of a parametric object by its universal name, compared
// without regard to case; 0 for any other object.
int32_t GetElectricalDeviceType(RVHandle object);
// The device type of exactly that universal name; 0 for any other.
int32_t GetElectricalDeviceTypeByName(const TXString& universalName);
// The universal name of the tool of a device type; empty for other codes.
TXString GetElectricalDeviceToolName(int32_t deviceType);
// The universal name of the object of a device type; empty for other codes.
TXString GetElectricalDeviceObjectName(int32_t deviceType);

// Device type codes that code branches on.
namespace ElectricalDeviceType {
constexpr int32_t kNone = 0;
constexpr int32_t kSwitch = 3;
constexpr int32_t kOther = 11;
constexpr int32_t kBranchPanel = 12;
constexpr int32_t kSwitchBoard = 13;
constexpr int32_t kDataPanel = 14;
constexpr int32_t kJunctionBox = 15;
constexpr int32_t kDataSwitch = 16;
constexpr int32_t kGeneric = 17;
}  // namespace ElectricalDeviceType

}  // namespace Norvaskel
