#pragma once
// The cursor handles of fittings: control points of the object, in its own
// coordinates, moved only when they stand away from where they belong, so
// that an update that changes nothing leaves them untouched.
#include <cstdint>

#include "RVGeometry.h"
#include "sdk/SDKTypes.h"

namespace Norvaskel {

// Sets control point `index` to `wanted` when it cannot be read or lies 0.1
// or more away from it; the point's kind is its index.
void PlaceControlPoint(RVHandle object, int32_t index, const RVPoint3D& wanted, bool flag1);

}  // namespace Norvaskel
