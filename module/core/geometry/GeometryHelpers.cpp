/*
 * Vector arithmetic on host points and directions, frames built from axes or from one direction,
 * angle and orientation tests, and a side offset of 3D polylines. Private helpers in the unnamed
 * namespace do the arithmetic with fixed tolerances. OffsetPolyline3D combines them: for each
 * vertex it picks a plain side offset (OffsetToSide) or a mitred corner (MitredOrAlong), then adds
 * the vertical shift and the slope. Side offsets go through OffsetPointPerpendicular, which moves
 * left, and through its negation, which moves right. No state is kept between calls.
 */
#include "core/geometry/GeometryHelpers.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "core/geometry/OffsetPointPerpendicular.h"
#include "core/host/NumericHelpers.h"

namespace Norvaskel {
namespace {

constexpr double kSameDirectionTolerance = 0.0001;
constexpr double kCornerTolerance = 0.1;     // unit directions and plan parts
constexpr double kVerticalTolerance = 0.01;  // a unit direction against (0, 0, +-1)
constexpr double kSameHeightTolerance = 0.01;
constexpr double kRadiansToDegrees = 57.29577951308232;
constexpr double kDegreesToRadians = 0.017453292519943295;

RVVector3D Sub(const RVPoint3D& a, const RVPoint3D& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
RVPoint3D Add(const RVPoint3D& a, const RVVector3D& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
RVVector3D Scale(const RVVector3D& v, double f) { return {v.x * f, v.y * f, v.z * f}; }
double Dot(const RVVector3D& a, const RVVector3D& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double Length(const RVVector3D& v) { return std::sqrt(Dot(v, v)); }
RVVector3D Cross(const RVVector3D& a, const RVVector3D& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
// A zero vector stays zero.
RVVector3D Unit(const RVVector3D& v) {
    const double length = Length(v);
    return length > 0 ? Scale(v, 1 / length) : v;
}

bool IsVertical(const RVVector3D& unit) {
    return std::abs(unit.x) < kVerticalTolerance && std::abs(unit.y) < kVerticalTolerance &&
           std::abs(std::abs(unit.z) - 1) < kVerticalTolerance;
}

// This checks the raw leg, not a unit vector. A leg that moves less than 0.1 along both x and y is
// not treated as a corner leg in MitredOrAlong.
bool HasPlanPart(const RVVector3D& v) { return std::abs(v.x) >= kCornerTolerance || std::abs(v.y) >= kCornerTolerance; }

// A change of 0.1 or more in any one coordinate of the two directions counts as a corner. Smaller
// turns are offset like a straight vertex.
bool DiffersAsCorner(const RVVector3D& a, const RVVector3D& b) {
    return std::abs(a.x - b.x) >= kCornerTolerance || std::abs(a.y - b.y) >= kCornerTolerance ||
           std::abs(a.z - b.z) >= kCornerTolerance;
}

// The side offset of a point along a direction; mode 1 keeps the point.
RVPoint3D OffsetToSide(int32_t mode, const RVPoint3D& p, const RVVector3D& direction, double distance) {
    switch (mode) {
        case kOffsetRight:
            return OffsetPointSideways(p, direction, distance);
        case kOffsetLeft:
            return OffsetPointPerpendicular(p, direction, distance);
        default:
            return p;
    }
}

RVVector3D Plan(const RVVector3D& v) { return {v.x, v.y, 0}; }

// The vertex between the incoming and outgoing directions: on the mitre of a
// corner, else offset along the incoming direction (mode 1 keeps it then).
RVPoint3D MitredOrAlong(int32_t mode, const RVPoint3D& p, const RVVector3D& in, const RVVector3D& out,
                        double distance) {
    const RVVector3D unitIn = Unit(in);
    const RVVector3D unitOut = Unit(out);
    if (DiffersAsCorner(unitIn, unitOut) && HasPlanPart(in) && HasPlanPart(out)) {
        // Example: in (1,0,0) and out (0,1,0) give a bisector of (-1,1,0)/√2, pointing into the
        // turn. The turn value is -1 there, so right mode flips the bisector to (1,-1,0)/√2 and
        // the vertex lands at (d,-d), a distance d to the right of both legs.
        RVVector3D bisector = Unit(Sub(unitOut, unitIn));
        const double turn = in.x * -out.y + in.y * out.x;  // above 0: clockwise
        if ((turn > 0 && mode == kOffsetLeft) || (turn < 0 && mode == kOffsetRight)) bisector = Scale(bisector, -1);
        // The angle between the reversed incoming leg and the outgoing leg is the corner's inner
        // angle, read as degrees. At 90, sin(45°) ≈ 0.707 gives a mitre of about 1.414 × distance.
        const double angle = AngleBetweenVectorsDegrees(Scale(in, -1), out);
        const double mitre = distance / std::sin(angle / 2 * kDegreesToRadians);
        // A path that turns straight back has no finite mitre: it is offset
        // like a straight vertex.
        if (std::isfinite(mitre)) return Add(p, Scale(bisector, mitre));
    }
    // Straight or nearly straight vertices, and legs without enough plan part, fall back to a
    // plain side offset along the incoming leg.
    return OffsetToSide(mode, p, in, distance);
}

}  // namespace

RVTransformMatrix MatrixFromAxes(const std::array<RVPoint3D, 3>& axes) {
    RVTransformMatrix m;
    m.row1 = axes[0];
    m.row2 = axes[1];
    m.row3 = axes[2];
    m.offset = {};
    return m;
}

// Example: direction (0,0,1) gives u = (1,0,0) and v = (0,1,0), the identity frame. u and v are
// unit length, so only the third coordinate scales with the direction's length.
RVTransformMatrix MatrixFromDirection(const RVVector3D& direction) {
    RVVector3D u = Cross({0, 1, 0}, direction);
    // Along the y axis the cross product vanishes; z serves as reference then.
    if (Length(u) == 0) u = Cross({0, 0, 1}, direction);
    RVVector3D v;
    // Only the zero direction reaches this branch. Once y × d has vanished, z × d is zero only
    // when d itself is zero.
    if (Length(u) == 0) {
        u = {1, 0, 0};
        v = {0, 1, 0};
    } else {
        u = Unit(u);
        v = Unit(Cross(direction, u));
    }
    RVTransformMatrix m;
    m.row1 = {u.x, v.x, direction.x};
    m.row2 = {u.y, v.y, direction.y};
    m.row3 = {u.z, v.z, direction.z};
    m.offset = {};
    return m;
}

bool IsSameOrOppositeDirection(const RVVector3D& a, const RVVector3D& b) {
    const auto near = [](const RVVector3D& p, const RVVector3D& q) {
        return std::abs(p.x - q.x) < kSameDirectionTolerance && std::abs(p.y - q.y) < kSameDirectionTolerance &&
               std::abs(p.z - q.z) < kSameDirectionTolerance;
    };
    return near(a, b) || near(a, Scale(b, -1));
}

double AngleBetweenVectors(const RVVector3D& a, const RVVector3D& b) {
    const double lengths = Length(a) * Length(b);
    if (lengths == 0) return std::nan("");
    // Rounding can carry the cosine of parallel vectors just past 1.
    return std::acos(std::clamp(Dot(a, b) / lengths, -1.0, 1.0));
}

double AngleBetween2DVectors(const RVVector2D& a, const RVVector2D& b) {
    const double lengths = std::hypot(a.x, a.y) * std::hypot(b.x, b.y);
    if (lengths < 1e-7) return 0;
    const double c = (a.x * b.x + a.y * b.y) / lengths;
    if (c <= -1) return std::numbers::pi;
    if (c >= 1) return 0;
    return std::acos(c);
}

double AngleToAxis(const RVVector3D& vector, int32_t axis) {
    const RVVector3D unit = axis == 0   ? RVVector3D{1, 0, 0}
                            : axis == 1 ? RVVector3D{0, 1, 0}
                            : axis == 2 ? RVVector3D{0, 0, 1}
                                        : RVVector3D{};
    return AngleBetweenVectors(vector, unit);
}

// This is the z part of the 2D cross product. For a = (1,0) and b = (0,-1) it is -1, so clockwise;
// parallel vectors give 0 and are not clockwise.
bool IsClockwise2D(const RVVector2D& a, const RVVector2D& b) { return a.x * b.y - a.y * b.x < 0; }

bool CheckVerticalDirection(const RVVector3D& vector, bool& up, bool& down, double toleranceDegrees) {
    // This is the angle from +z in degrees: 0 is up, 180 is down and 90 is level. A zero vector
    // gives NaN, fails every test, and so returns true with no flag set.
    const double angle = AngleBetweenVectors(vector, {0, 0, 1}) * kRadiansToDegrees;
    if (std::abs(angle) < toleranceDegrees) {
        up = true;
        return true;
    }
    if (std::abs(angle - 180) < toleranceDegrees) {
        down = true;
        return true;
    }
    // Example with a tolerance of 5: (1,0,0.05) lies about 87.1 degrees from +z, within 5 of 90,
    // so the result is false. (1,0,1), at 45 degrees, returns true and sets neither flag.
    return !(std::abs(angle - 90) < toleranceDegrees);
}

bool IsMidpointAbove(const RVPoint3D& p, const RVPoint3D& r, const RVPoint3D& q) {
    const RVVector3D pq = Sub(q, p);
    const double distance = Length(pq);
    // Stepping half the length along the unit direction from p gives the plain midpoint. When p
    // and q coincide, the middle is p itself.
    const RVPoint3D middle = distance > 0 ? Add(p, Scale(Unit(pq), distance / 2)) : p;
    return middle.z > r.z;
}

double ManhattanDistance3D(const RVPoint3D& a, const RVPoint3D& b) {
    return std::abs(b.x - a.x) + std::abs(b.y - a.y) + std::abs(b.z - a.z);
}

RVPoint3D OffsetPointSideways(const RVPoint3D& point, const RVVector3D& direction, double distance) {
    return OffsetPointPerpendicular(point, direction, -distance);
}

// NOLINTNEXTLINE(readability-function-cognitive-complexity): older than the check; the next to split into steps.
RVPolygon3D OffsetPolyline3D(const RVPolygon3D& polyline, int32_t sideMode, double distance, int32_t verticalMode,
                             double verticalDistance, double slopePercent) {
    RVPolygon3D result;
    const std::vector<RVPoint3D>& points = polyline.vertices;
    const size_t n = points.size();
    if (n < 2) return result;

    // A vertical stretch has no side of its own: both its ends are offset
    // along the run that feeds it, mitred with the run that follows it, so
    // the offset riser stays plumb. These are the nearest runs (segments
    // that are not vertical) before and after each vertex.
    const auto isRun = [&](size_t segment) { return !IsVertical(Unit(Sub(points[segment + 1], points[segment]))); };
    std::vector<std::optional<RVVector3D>> feed(n), follow(n);
    // feed[i] is the nearest run ending at or before vertex i, and follow[i] is the nearest run
    // starting at or after it. Example: A(0,0,0), B(1,0,0), C(1,0,3), D(2,0,3) give feed = follow
    // = (1,0,0) at both riser ends B and C.
    for (size_t i = 1; i < n; ++i) feed[i] = isRun(i - 1) ? Sub(points[i], points[i - 1]) : feed[i - 1];
    for (size_t i = n - 1; i-- > 0;) follow[i] = isRun(i) ? Sub(points[i + 1], points[i]) : follow[i + 1];

    double drop = 0;
    for (size_t i = 0; i < n; ++i) {
        const RVPoint3D& p = points[i];
        // At the ends, in or out is measured from the origin, but no branch below reads it there.
        const RVVector3D in = Sub(p, i > 0 ? points[i - 1] : RVPoint3D{});
        const RVVector3D out = Sub(i + 1 < n ? points[i + 1] : RVPoint3D{}, p);
        const bool onRiser = (i > 0 && IsVertical(Unit(in))) || (i + 1 < n && IsVertical(Unit(out)));
        RVPoint3D f = p;

        if (onRiser) {
            // Plan drops z, so a sloped run still gives a level side. With a run on only one side,
            // that run gives the side; when the whole line is vertical, +x gives it.
            if (feed[i] && follow[i])
                f = MitredOrAlong(sideMode, p, Plan(*feed[i]), Plan(*follow[i]), distance);
            else
                f = OffsetToSide(sideMode, p,
                                 feed[i]     ? *feed[i]
                                 : follow[i] ? *follow[i]
                                             : RVVector3D{1, 0, 0},
                                 distance);
        } else if (i == 0) {
            f = OffsetToSide(sideMode, p, out, distance);
        } else if (i + 1 < n) {
            f = MitredOrAlong(sideMode, p, in, out, distance);
        } else {
            f = OffsetToSide(sideMode, p, in, distance);
        }

        if (verticalMode == 3)
            f.z -= verticalDistance;
        else if (verticalMode == 0 || verticalMode == 2)
            f.z += verticalDistance;

        if (slopePercent > 0 && i > 0) {
            // Only a level segment (ends within 0.01 in height) falls, and drop adds the fall of
            // the preceding level segments. Example at 2%: level legs of 5 and 10 lower their far
            // ends by 0.1 and 0.3. Any other segment resets drop and is not lowered.
            if (std::abs(points[i - 1].z - p.z) < kSameHeightTolerance) {
                const double fall = Length(Sub(p, points[i - 1])) * slopePercent / 100;
                f.z -= fall + drop;
                drop += fall;
            } else {
                drop = 0;
            }
        }
        result.vertices.push_back(f);
    }
    return result;
}

}  // namespace Norvaskel
