#include "electrical/devices/CProviderSelectSimilar_Device.h"

#include "core/records/ElectricalDeviceTypes.h"

namespace Norvaskel {
namespace {

// Panels and data switches are told apart by type only.
bool NamesCompared(ElectricalDeviceType type) {
    return !IsPanelType(type) && type != ElectricalDeviceType::kDataSwitch;
}

}  // namespace

std::vector<TXString> CProviderSelectSimilar_Device::GetTextParameterNames() { return {"Type", "CustomType"}; }

std::vector<TXString> CProviderSelectSimilar_Device::GetCompareParameterNames() {
    if (NamesCompared(m_deviceType)) return {"Type", "CustomType", "Name"};
    return {"Type", "CustomType"};
}

}  // namespace Norvaskel
