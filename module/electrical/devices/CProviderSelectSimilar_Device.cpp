#include "electrical/devices/CProviderSelectSimilar_Device.h"

namespace Norvaskel {
namespace {

bool IsDevice(int32_t code) { return code >= 0 && code <= 17; }
// Panels and data switches are told apart by type only.
bool NamesCompared(int32_t code) { return IsDevice(code) && !(code >= 12 && code <= 14) && code != 16; }

}  // namespace

std::vector<TXString> CProviderSelectSimilar_Device::GetTextParameterNames() {
    if (!IsDevice(m_deviceType)) return {};
    return {"Type", "CustomType"};
}

std::vector<TXString> CProviderSelectSimilar_Device::GetCompareParameterNames() {
    if (!IsDevice(m_deviceType)) return {};
    if (NamesCompared(m_deviceType)) return {"Type", "CustomType", "Name"};
    return {"Type", "CustomType"};
}

}  // namespace Norvaskel
