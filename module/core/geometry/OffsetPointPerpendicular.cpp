/*
 * Moves a point in plan to the left of a direction's horizontal part, by a given distance.
 */
#include "core/geometry/OffsetPointPerpendicular.h"

#include <cmath>

namespace Norvaskel {

RVPoint3D OffsetPointPerpendicular(const RVPoint3D& point, const RVVector3D& direction, double distance) {
    const double length = std::hypot(direction.x, direction.y);
    if (length == 0) return point;
    // Example: direction (2,0,5) and distance 3 give length 2, so the point moves +3 in y.
    return {point.x - direction.y / length * distance, point.y + direction.x / length * distance, point.z};
}

}  // namespace Norvaskel
