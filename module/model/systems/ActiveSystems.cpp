/*
 * Keeps one system record per discipline code in a function-local static array of four, indexed
 * directly by the code and living until reset.
 */
#include "model/systems/ActiveSystems.h"

#include <array>

namespace Norvaskel {
namespace {

std::array<MEPSystemRecord, 4>& Slots() {
    static std::array<MEPSystemRecord, 4> slots;
    return slots;
}

}  // namespace

MEPSystemRecord* ActiveSystemOf(Discipline discipline) {
    // One slot for each code, kNone's included.
    if (!DisciplineFromCode(ToCode(discipline))) return nullptr;
    return &Slots()[static_cast<size_t>(ToCode(discipline))];
}

MEPSystemRecord GetActiveSystem(Discipline discipline) {
    const MEPSystemRecord* slot = ActiveSystemOf(discipline);
    return slot ? *slot : MEPSystemRecord();
}

// Every slot, kNone's included, goes back to an empty record.
void ResetActiveSystems() { Slots().fill(MEPSystemRecord()); }

}  // namespace Norvaskel
