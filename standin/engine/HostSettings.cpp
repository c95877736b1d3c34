#include "HostSettings.h"

#include <algorithm>

#include "RVColor.h"

namespace StandIn {

HostSettings::HostSettings() {
    SetValue<double>(500, 10.0);               // marker size: ten tenths of a point per pixel
    SetValue(1809, RVRGBColor{0, 0, 0xFFFF});  // highlight colour: blue
    // Drawing settings that tools change while they draw their feedback.
    SetValue<int16_t>(250, 1);
    SetValue<int16_t>(251, 0);
    SetValue<int16_t>(260, 1);
    SetValue<int16_t>(262, 7);
    SetValue<int16_t>(263, 7);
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

}  // namespace StandIn
