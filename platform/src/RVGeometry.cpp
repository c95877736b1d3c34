/*
 * Composes, inverts and rotates affine transforms whose row1, row2 and row3 are the images of the
 * x, y and z axes and whose offset is the translation. After builds every composition, with its
 * argument applied first.
 */
#include "RVGeometry.h"

#include <cmath>
#include <numbers>

namespace {

// Column c of the 3 x 3 part is the image of axis c.
RVVector3D Map(const RVTransformMatrix& m, const RVVector3D& v) {
    return {v.x * m.row1.x + v.y * m.row2.x + v.z * m.row3.x, v.x * m.row1.y + v.y * m.row2.y + v.z * m.row3.y,
            v.x * m.row1.z + v.y * m.row2.z + v.z * m.row3.z};
}

// A turn about axis 0 (x), 1 (y) or any other value (z). For example, axis 2 at 90 degrees gives c
// = 0 and s = 1, so row1 = {0, 1, 0} and x maps onto y.
RVTransformMatrix Turn(int axis, double degrees) {
    const double r = degrees * std::numbers::pi / 180.0;
    const double c = std::cos(r), s = std::sin(r);
    RVTransformMatrix m;
    switch (axis) {
        case 0:
            m.row2 = {0, c, s}, m.row3 = {0, -s, c};
            break;
        case 1:
            m.row1 = {c, 0, -s}, m.row3 = {s, 0, c};
            break;
        default:
            m.row1 = {c, s, 0}, m.row2 = {-s, c, 0};
            break;
    }
    return m;
}

}  // namespace

RVPoint3D RVTransformMatrix::InverseTransformPoint(const RVPoint3D& p) const {
    const RVVector3D d{p.x - offset.x, p.y - offset.y, p.z - offset.z};
    // Cramer's rule on the columns row1, row2, row3.
    const auto det = [](const RVVector3D& a, const RVVector3D& b, const RVVector3D& c) {
        return a.x * (b.y * c.z - b.z * c.y) - b.x * (a.y * c.z - a.z * c.y) + c.x * (a.y * b.z - a.z * b.y);
    };
    const double whole = det(row1, row2, row3);
    // A singular or non-finite matrix has no inverse, so only the offset is taken off.
    if (whole == 0 || !std::isfinite(whole)) return d;
    return {det(d, row2, row3) / whole, det(row1, d, row3) / whole, det(row1, row2, d) / whole};
}

void RVTransformMatrix::RotateAboutPoint(double xDegrees, double yDegrees, double zDegrees, const RVPoint3D& point) {
    // The x turn acts first, then y, then z. The current transform comes before all of it, and the
    // point is moved to the origin, turned there and moved back.
    const RVTransformMatrix turn = Turn(2, zDegrees).After(Turn(1, yDegrees).After(Turn(0, xDegrees)));
    RVTransformMatrix toPoint;
    toPoint.offset = {-point.x, -point.y, -point.z};
    RVTransformMatrix back;
    back.offset = point;
    *this = back.After(turn.After(toPoint.After(*this)));
}

RVTransformMatrix RVTransformMatrix::After(const RVTransformMatrix& inner) const {
    RVTransformMatrix m;
    m.row1 = Map(*this, inner.row1);
    m.row2 = Map(*this, inner.row2);
    m.row3 = Map(*this, inner.row3);
    m.offset = TransformPoint(inner.offset);
    return m;
}
