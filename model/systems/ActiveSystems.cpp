#include "model/systems/ActiveSystems.h"

#include <array>

namespace Norvaskel {
namespace {

std::array<MEPSystemRecord, 4>& Slots() {
    static std::array<MEPSystemRecord, 4> slots;
    return slots;
}

}  // namespace

MEPSystemRecord* ActiveSystemOf(int32_t discipline) {
    if (discipline < 0 || discipline > 3) return nullptr;
    return &Slots()[static_cast<size_t>(discipline)];
}

MEPSystemRecord GetActiveSystem(int32_t discipline) {
    const MEPSystemRecord* slot = ActiveSystemOf(discipline);
    return slot ? *slot : MEPSystemRecord();
}

void ResetActiveSystems() { Slots().fill(MEPSystemRecord()); }

}  // namespace Norvaskel
