#pragma once
// Turning a dragged duct or pipe accessory so that it lies along the
// placeholder it is dragged over.
//
// On each drag step the turn lays the accessory's axis (its reference
// connector to the next one of the discipline facing the same way) along the
// placeholder under the cursor. It is the shortest turn, so the accessory
// stays upright; the move that ends the drag gives it once, about the object's
// own insertion point.
#include "RVGeometry.h"
#include "sdk/SDKTypes.h"

namespace Norvaskel {

// The rotation that turns the accessory's axis onto the placeholder's. The
// axis runs from the accessory's reference connector of the placeholder's
// discipline (its primary one, else its first one) to the next connector of
// that discipline facing the same way. False when the object is no
// placeholder, the accessory has no such axis or the placeholder has fewer
// than two connection points. The placeholder is highlighted once the
// accessory's axis is found.
bool AlignAccessoryToPlaceholder(RVHandle accessory, RVHandle placeholder, RVTransformMatrix& rotation);

// The placement turned by `rotation` about its own insertion point.
RVTransformMatrix TurnedInPlace(const RVTransformMatrix& placement, const RVTransformMatrix& rotation);

}  // namespace Norvaskel
