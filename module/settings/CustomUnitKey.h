#pragma once
// The key by which a value's quantity and discipline choose its display unit:
// the quantity code in the low 32 bits, the discipline code (1 piping,
// 2 ducting, 3 electrical) in the high 32 bits.
#include <cstdint>

namespace Norvaskel {

enum class UnitQuantity : int32_t {
    Flow = 2,
    Temperature = 3,
    Velocity = 4,
    ApparentPower = 5,
    ElectricPower = 6,
    Voltage = 7,
    Pressure = 8,
    Percent = 10,
    PressurePerLength = 11,
};

using CustomUnitKey = uint64_t;

constexpr CustomUnitKey MakeCustomUnitKey(int32_t discipline, int32_t quantity) {
    return (CustomUnitKey(uint32_t(discipline)) << 32) | uint32_t(quantity);
}
constexpr int32_t KeyDiscipline(CustomUnitKey key) { return int32_t(uint32_t(key >> 32)); }
constexpr int32_t KeyQuantity(CustomUnitKey key) { return int32_t(uint32_t(key)); }

}  // namespace Norvaskel
