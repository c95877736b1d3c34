#pragma once
// Turning a dragged duct or pipe accessory so that it lies along the
// placeholder it is dragged over.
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
