#pragma once
// Cutting a run along its path: pieces no longer than the length a material
// is made in, and the path cut or lengthened to a given length; bends stay
// where they are.
#include <vector>

#include "RVGeometry.h"

namespace Norvaskel {

// Length along the path, every edge counted.
double PathLength(const RVPolygon3D& path);

// The pieces of a run whose length is cut at `maxLength`: one piece when no
// cut is needed (no usable maximum, or a length within 0.1 of a whole
// multiple of it); else pieces of `maxLength` and the rest shared by the last
// two. Every piece follows the path with the vertices it passes.
std::vector<RVPolygon3D> SplitRunByLength(const RVPolygon3D& path, double maxLength);

// The path up to `length` along it; a longer length extends the last edge.
// A path of fewer than two vertices, or whose last edge has no length when
// it must grow, stays as it is.
RVPolygon3D PathOfLength(const RVPolygon3D& path, double length);

}  // namespace Norvaskel
