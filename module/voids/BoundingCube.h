#pragma once
// The 3D box of an object as the host measures it, and the tests the void
// generation makes on boxes: extents, corner and overlap, where boxes that
// only touch (within the host's nearly-equal tolerance) overlap.
#include "RVGeometry.h"
#include "sdk/SDKTypes.h"

namespace Norvaskel {

// The host's nearly-equal test: within 1e-13 absolutely near zero, else
// relatively.
bool IsNearlyEqual(double a, double b);
bool GreaterOrNearlyEqual(double a, double b);
bool LessOrNearlyEqual(double a, double b);

struct BoundingCube {
    RVPoint3D min{1, 1, 1};
    RVPoint3D max{-1, -1, -1};

    // The object's box; an empty cube for no object or one that draws
    // nothing in 3D.
    static BoundingCube Of(RVHandle object);

    bool Empty() const { return min.x > max.x || min.y > max.y || min.z > max.z; }
    double Width() const { return Empty() ? 0 : max.x - min.x; }
    double Depth() const { return Empty() ? 0 : max.y - min.y; }
    double Height() const { return Empty() ? 0 : max.z - min.z; }
    // The origin for an empty cube.
    RVPoint3D MinCorner() const { return Empty() ? RVPoint3D{} : min; }
    bool Overlaps(const BoundingCube& other) const;
};

}  // namespace Norvaskel
