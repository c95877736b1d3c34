#pragma once
#include "RVGeometry.h"

namespace Norvaskel {

// The point moved in plan by `distance` to the left of `direction`, along
// (-direction.y, direction.x) scaled to length 1; z stays. A direction with
// no horizontal part leaves the point where it is.
RVPoint3D OffsetPointPerpendicular(const RVPoint3D& point, const RVVector3D& direction, double distance);

}  // namespace Norvaskel
