#pragma once
// The electrical device types (`ElectricalDeviceType`, declared with the
// device kinds in core/kinds/Electrical.h): each type's object and tool, and
// the type of an object, told by its universal name.
#include <vector>

#include "TXString.h"
#include "core/kinds/Electrical.h"
#include "sdk/SDKTypes.h"

namespace Norvaskel {

// The device type of a parametric object by its universal name, compared
// without regard to case; none for any other object.
ElectricalDeviceType GetElectricalDeviceType(RVHandle object);
// The device type of exactly that universal name; none for any other.
ElectricalDeviceType GetElectricalDeviceTypeByName(const TXString& universalName);
// The universal name of the tool of a device type; empty for none.
TXString GetElectricalDeviceToolName(ElectricalDeviceType deviceType);
// The universal name of the object of a device type; empty for none.
TXString GetElectricalDeviceObjectName(ElectricalDeviceType deviceType);
// Every device type but none, in the order of their numbers.
std::vector<ElectricalDeviceType> GetElectricalDeviceTypes();

// A branch panel, a switchboard or a data panel.
constexpr bool IsPanelType(ElectricalDeviceType type) {
    return type == ElectricalDeviceType::kBranchPanel || type == ElectricalDeviceType::kSwitchBoard ||
           type == ElectricalDeviceType::kDataPanel;
}
// A panel of the power family: a branch panel or a switchboard.
constexpr bool IsPowerPanelType(ElectricalDeviceType type) {
    return type == ElectricalDeviceType::kBranchPanel || type == ElectricalDeviceType::kSwitchBoard;
}

}  // namespace Norvaskel
