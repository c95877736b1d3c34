#pragma once
// The body of a straight wall with its openings cut out, and plain boxes.
#include <vector>

#include "geometry/Solid.h"

namespace StandIn::Geometry {

// The box as a solid; empty for an empty or flat box.
Solid BoxSolid(const Box3D& box);

// The wall standing on the line from `start` to `end` in plan, `thickness`
// across it (half on each side), from z = foot to foot + height, with each
// cutter taken out of it. A cutter that misses the wall changes nothing; an
// empty one is skipped. Empty for a line shorter than a micron or a
// thickness or height that is not positive.
Solid WallSolid(const RVPoint2D& start, const RVPoint2D& end, double thickness, double height, double foot,
                const std::vector<Solid>& cutters);

}  // namespace StandIn::Geometry
