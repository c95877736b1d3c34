#include "HostSettings.h"

#include <algorithm>

namespace StandIn {

HostSettings::HostSettings() {
    SetValue<double>(500, 10.0);  // marker size: ten tenths of a point per pixel
}

bool HostSettings::Get(int16_t code, void* value, size_t size) const {
    const auto it = m_values.find(code);
    if (it == m_values.end() || !value) return false;
    std::memcpy(value, it->second.data(), std::min(size, it->second.size()));
    return true;
}

bool HostSettings::Set(int16_t code, const void* value, size_t size) {
    if (!value) return false;
    const auto* bytes = static_cast<const uint8_t*>(value);
    m_values[code].assign(bytes, bytes + size);
    return true;
}

}  // namespace StandIn
