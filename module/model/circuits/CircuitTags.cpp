#include "model/circuits/CircuitTags.h"

namespace Norvaskel {

CircuitTagAnchor CircuitTagAnchorOnBounds(int32_t code, const RVRect2D& bounds) {
    const int32_t row = code / 10, column = code % 10;
    if (row < 1 || row > 3 || column < 1 || column > 3) return {};
    const double xs[] = {bounds.left, (bounds.left + bounds.right) / 2, bounds.right};
    const double ys[] = {bounds.top, (bounds.top + bounds.bottom) / 2, bounds.bottom};
    // A tag left of the bounds ends at the anchor (right-aligned), one above
    // them stands on it (bottom-aligned), and so on.
    const int32_t horizontal[] = {3, 2, 1};
    const int32_t vertical[] = {5, 3, 1};
    return {true, {xs[column - 1], ys[row - 1]}, horizontal[column - 1], vertical[row - 1]};
}

TXString CircuitTagText(const ElectricalFamilyTypeSettings& settings, int32_t circuitNumber, size_t member) {
    return settings.CircuitPrefix + TXString::FromInteger(circuitNumber) + settings.CircuitSeparator +
           TXString::FromInteger(static_cast<int64_t>(member) + 1);
}

}  // namespace Norvaskel
