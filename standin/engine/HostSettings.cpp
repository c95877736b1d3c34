#include "HostSettings.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <random>

#include "RVColor.h"
#include "sdk/SDKHostSettings.h"

namespace StandIn {

HostSettings::HostSettings() {
    SetValue<double>(RVHostSetting::kMarkerSize, 10.0);                  // ten tenths of a point per pixel
    SetValue(RVHostSetting::kHighlightColor, RVRGBColor{0, 0, 0xFFFF});  // blue
    SetValue<int16_t>(RVHostSetting::k250, 1);
    SetValue<int16_t>(RVHostSetting::k251, 0);
    SetValue<int16_t>(RVHostSetting::k260, 1);
    SetValue<int16_t>(RVHostSetting::k262, 7);
    SetValue<int16_t>(RVHostSetting::k263, 7);
    SetValue(RVHostSetting::kToolText, std::array<char, RVHostSetting::kHostTextSize>{});
    SetValue<uint8_t>(RVHostSetting::kHotSpotAxisConstraint, 0);
    SetValue(RVHostSetting::kAnchorPoint, RVHostAnchorPoint{});
    SetValue<bool>(RVHostSetting::kAnchorActive, false);
    m_writes.clear();
}

bool HostSettings::Get(int16_t code, void* value, size_t size) const {
    const auto it = m_values.find(code);
    if (it == m_values.end() || !value) return false;
    std::memcpy(value, it->second.data(), std::min(size, it->second.size()));
    return true;
}

bool HostSettings::Set(int16_t code, const void* value, size_t size) {
    if (!value) return false;
    // A setting keeps the size of its value: a colour is no 16-bit number.
    const auto it = m_values.find(code);
    if (it != m_values.end() && it->second.size() != size) return false;
    const auto* bytes = static_cast<const uint8_t*>(value);
    m_values[code].assign(bytes, bytes + size);
    m_writes.push_back(code);
    return true;
}

RVGUID HostSettings::NextIdentifier() {
    // A time-based counter in the leading fields and a random node in the
    // trailing ones, so that identifiers of separate runs do not meet.
    static const std::array<uint8_t, 8> node = [] {
        std::random_device device;
        std::array<uint8_t, 8> bytes{};
        for (auto& byte : bytes) byte = static_cast<uint8_t>(device());
        return bytes;
    }();
    if (m_identifierCount == 0) {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        m_identifierCount = static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(now).count());
    }
    const uint64_t count = m_identifierCount++;
    RVGUID id;
    id.data1 = static_cast<uint32_t>(count);
    id.data2 = static_cast<uint16_t>(count >> 32);
    id.data3 = static_cast<uint16_t>(count >> 48);
    id.data4 = node;
    return id;
}

}  // namespace StandIn
