#pragma once
// The declaration tables of the circuit object ("NK_ElectricalCircuit"),
// whose row order is the stored document's, and the text alignment choices
// that its parameters and the tag rows of its Object Info pane offer alike.
#include <array>

#include "HostStringTables.h"
#include "ParametricTables.h"

namespace Norvaskel {

const RVParametricTables& ElectricalCircuitTables();

// A text alignment code as stored, and the key of its caption in the host's
// Object Info palette strings.
struct TextAlignmentChoice {
    const char* value;
    const char* key;
};

// The host's horizontal (left, centre, right) and vertical (top to bottom)
// text alignment codes; string 289 is the middle entry of both.
inline constexpr std::array<TextAlignmentChoice, 3> kTextHAlignChoices{{{"1", "292"}, {"2", "289"}, {"3", "293"}}};
inline constexpr std::array<TextAlignmentChoice, 5> kTextVAlignChoices{
    {{"1", "287"}, {"2", "288"}, {"3", "289"}, {"4", "290"}, {"5", "291"}}};

}  // namespace Norvaskel
