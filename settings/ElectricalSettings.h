#pragma once
// The electrical discipline's document-wide settings, as far as systems read
// them. A document without the settings format or field reads 0.
#include <cstdint>

namespace Norvaskel {

class ElectricalSettings {
public:
    ElectricalSettings();

    // Set: a new system is numbered among the systems of its own family type.
    int32_t CircuitRange = 0;
};

}  // namespace Norvaskel
