#pragma once
// Points, directions, transforms and polylines shared by the routed
// components, fittings, tools and circuits. Angles are in radians unless a
// name says degrees.
#include <array>
#include <cstdint>
#include <vector>

#include "RVGeometry.h"
#include "TXString.h"

namespace Norvaskel {

// Rows a, b and c, offset zero.
RVTransformMatrix MatrixFromAxes(const std::array<RVPoint3D, 3>& axes);
// The frame with `direction` (at its given length) as third axis: a point p
// maps to (p.u, p.v, p.direction) with u = (0, 1, 0) x direction and
// v = direction x u, both of length 1. A direction along the y axis takes
// u = (0, 0, 1) x direction instead; a zero direction takes u and v of the
// identity.
RVTransformMatrix MatrixFromDirection(const RVVector3D& direction);

// Equal, or opposite, within 0.0001 per coordinate.
bool IsSameOrOppositeDirection(const RVVector3D& a, const RVVector3D& b);
// NaN when either vector has no length.
double AngleBetweenVectors(const RVVector3D& a, const RVVector3D& b);
// 0 when the product of the lengths is below 1e-7.
double AngleBetween2DVectors(const RVVector2D& a, const RVVector2D& b);
// Axis 0 x, 1 y, 2 z; any other axis gives NaN.
double AngleToAxis(const RVVector3D& vector, int32_t axis);
// True when b turns clockwise from a.
bool IsClockwise2D(const RVVector2D& a, const RVVector2D& b);
// True unless the vector is level within the tolerance (degrees). Sets `up`
// for a vector pointing up within it and `down` for one pointing down; the
// flags are never cleared.
bool CheckVerticalDirection(const RVVector3D& vector, bool& up, bool& down, double toleranceDegrees);
// True when the midpoint of p and q lies higher than r.
bool IsMidpointAbove(const RVPoint3D& p, const RVPoint3D& r, const RVPoint3D& q);
double ManhattanDistance3D(const RVPoint3D& a, const RVPoint3D& b);
// The point moved in plan by `distance` to the right of `direction`; the
// mirror of OffsetPointPerpendicular.
RVPoint3D OffsetPointSideways(const RVPoint3D& point, const RVVector3D& direction, double distance);

// Side modes of OffsetPolyline3D.
constexpr int32_t kOffsetRight = 0;
constexpr int32_t kOffsetCornersOnly = 1;  // ends and straight stretches stay
constexpr int32_t kOffsetLeft = 2;

// A polyline beside the given one, one vertex per input vertex: corners are
// mitred, a vertical stretch keeps to the side of the run that feeds it (the
// run after it when none does) so it stays plumb, vertical mode 3 lowers
// every vertex by `verticalDistance`, 0 and 2 raise it, and a slope in
// percent drops each level stretch further. Fewer than two vertices give an
// empty polyline.
RVPolygon3D OffsetPolyline3D(const RVPolygon3D& polyline, int32_t sideMode, double distance, int32_t verticalMode,
                             double verticalDistance, double slopePercent);

}  // namespace Norvaskel
