#pragma once
// The points of a placeholder run the tool completes: where the run lies and
// where the placeholders it crosses are split into it. Plain values; the
// tool reads and writes the document.
#include <vector>

#include "RVGeometry.h"

namespace Norvaskel {

// The point lies on the segment from `a` to `b`, ends included, within the
// connection tolerance.
[[nodiscard]] bool PointOnSegment(const RVPoint3D& point, const RVPoint3D& a, const RVPoint3D& b);

// Puts the point into the run after the start of the first segment it lies
// on, so the run gets a vertex there (a placeholder ends at every vertex);
// false, the run unchanged, when it lies on none.
bool InsertPointOnRun(std::vector<RVPoint3D>& run, const RVPoint3D& point);

}  // namespace Norvaskel
