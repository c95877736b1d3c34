#pragma once
// The point of a parametric object's path where a label stands: the middle
// of a curve, or the mean of a polygon's vertices.
#include "RVGeometry.h"
#include "sdk/SDKTypes.h"

namespace Norvaskel {

// In the object's own coordinates; the origin for an object without a path
// or with a path of another kind.
RVPoint3D ObjectPathPoint(RVHandle object);

}  // namespace Norvaskel
