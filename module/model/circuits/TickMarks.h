#pragma once
// The tick marks of a power circuit's wires: which symbols stand in the row
// (one per hot wire, then neutral and ground as the settings order them),
// and the template group every wire gets a copy of.
#include <cstdint>
#include <vector>

#include "TXString.h"
#include "sdk/SDKTypes.h"
#include "settings/MEPSettings.h"
#include "settings/MEPSystemRecord.h"

namespace Norvaskel {

// The most hot wires a circuit has. A stored count of poles above it is
// damaged data: a row of marks is drawn per wire, so it is not trusted.
constexpr uint64_t kMaxCircuitPoles = 3;

// Appends the symbol names of one digit of "TickMarkOrder": 1 the hot-wire
// symbol once per pole (at most kMaxCircuitPoles), 2 the neutral symbol when
// the circuit has a neutral wire, 3 the ground symbol when it has a ground
// wire, any other digit nothing. Nothing when a pointer is null.
void AppendTickMarkSymbols(std::vector<TXString>* names, const MEPSettings* settings, const MEPSystemRecord* system,
                           int32_t digit);

// The symbol names of a circuit's row of tick marks: empty unless the
// settings show tick marks; otherwise the first three characters of
// "TickMarkOrder" in turn (a non-digit reads 0).
std::vector<TXString> TickMarkSymbolNames(const MEPSettings& settings, const MEPSystemRecord& system);

// A new group, where new objects go, of the named symbols placed in a row
// along x from the origin, "TickMark_Spacing" apart (names that name no
// symbol definition are skipped and leave no gap), with the slanted line
// across them when the settings ask for it. Null for an empty list.
RVHandle CreateTickMarkTemplate(const std::vector<TXString>& names, const MEPSettings& settings);

}  // namespace Norvaskel
