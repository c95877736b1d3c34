#pragma once
// The rules of a circuit's tags as plain functions: the text of a member's
// tag, and where an automatically aligned tag sits on its device's bounds.
#include <cstddef>
#include <cstdint>

#include "RVGeometry.h"
#include "TXString.h"
#include "settings/ElectricalFamilyTypeSettings.h"

namespace Norvaskel {

// Where a tag of an alignment code ("TagAlignment": row 1 top, 2 middle, 3
// bottom; column 1 left, 2 centre, 3 right) sits, and the text alignment
// codes that put the text outside the bounds on the anchor's side.
struct CircuitTagAnchor {
    bool anchored = false;  // false: the code names no anchor
    RVPoint2D point;
    int32_t horizontal = 2;  // the host's codes: 1 left, 2 centre, 3 right
    int32_t vertical = 3;    // 1 top, 3 centre, 5 bottom
    friend bool operator==(const CircuitTagAnchor&, const CircuitTagAnchor&) = default;
};

// The anchor of the code on the bounds (top is the larger y); any code but
// the nine gives no anchor and the centred codes 2 and 3.
CircuitTagAnchor CircuitTagAnchorOnBounds(int32_t code, const RVRect2D& bounds);

// The tag of member `member` (0-based) of circuit number `circuitNumber`:
// prefix, circuit number, separator, member number from 1 ("C3.1").
TXString CircuitTagText(const ElectricalFamilyTypeSettings& settings, int32_t circuitNumber, size_t member);

}  // namespace Norvaskel
