#pragma once
// What the component handles show while a drag runs: preview rectangles
// drawn as their four sides.
#include "RVGeometry.h"

namespace Norvaskel {

// A square of half-side `half` round the point, level at its height.
void DrawPreviewSquare(const RVPoint3D& centre, double half);

}  // namespace Norvaskel
