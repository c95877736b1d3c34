#pragma once
// Small computations on vectors, rectangles and polygons shared across the module.
#include <cstdint>
#include <vector>

#include "RVGeometry.h"

namespace Norvaskel {

// Angle between two vectors in degrees, 0 to 180; NaN when either has no length.
double AngleBetweenVectorsDegrees(const RVVector3D& a, const RVVector3D& b);
// Cuts the value towards minus infinity to that many decimals.
void TruncateInPlace(double* value, uint64_t decimals);
// Grows the rectangle by `distance` on every side; an inverted rectangle
// counts as all zeros.
RVRect2D InflateRect(const RVRect2D& rect, double distance);
// Vector and length of the edge from vertex n to n + 1; false (outputs
// untouched) when there is no such edge.
bool GetEdgeVector(const RVPolygon2D& polygon, int32_t n, RVVector2D& vector, double& length);
std::vector<RVLine3D> PolylineToSegments(const RVPolygon3D& polygon);
// Host setting RVHostSetting::kMarkerSize divided by 10.
double GetHostVariable500();
// Half the side of the square drawn round a handle point.
double GetMarkerHalfSize();

}  // namespace Norvaskel
