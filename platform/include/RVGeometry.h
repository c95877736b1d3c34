#pragma once
// Plain geometry values exchanged with the host.
#include <cstdint>
#include <vector>

struct RVPoint2D {
    double x = 0;
    double y = 0;
    friend bool operator==(const RVPoint2D&, const RVPoint2D&) = default;
};
using RVVector2D = RVPoint2D;

struct RVPoint3D {
    double x = 0;
    double y = 0;
    double z = 0;
    friend bool operator==(const RVPoint3D&, const RVPoint3D&) = default;
};
using RVVector3D = RVPoint3D;

struct RVLine3D {
    RVPoint3D start;
    RVPoint3D end;
    friend bool operator==(const RVLine3D&, const RVLine3D&) = default;
};

// y grows upwards: top >= bottom in a proper rectangle.
struct RVRect2D {
    double top = 0;
    double left = 0;
    double bottom = 0;
    double right = 0;
    friend bool operator==(const RVRect2D&, const RVRect2D&) = default;
};

struct RVPolygon2D {
    std::vector<RVPoint2D> vertices;
    bool closed = false;
};

struct RVPolygon3D {
    std::vector<RVPoint3D> vertices;
    bool closed = false;
};

// A vertex of a 2D polygon or polyline. An arc vertex (radius above 0) rounds
// its corner with an arc of that radius touching both edges.
struct RVPolyVertex2D {
    RVPoint2D point;
    double arcRadius = 0;
    friend bool operator==(const RVPolyVertex2D&, const RVPolyVertex2D&) = default;
};

struct RVPolyline2D {
    std::vector<RVPolyVertex2D> vertices;
    bool closed = false;
    friend bool operator==(const RVPolyline2D&, const RVPolyline2D&) = default;
};

// One piece of a NURBS curve: its degree, control vertices, their weights and
// its knots (vertices + degree + 1 of them).
struct RVNurbsPiece {
    int16_t degree = 1;
    std::vector<RVPoint3D> vertices;
    std::vector<double> weights;
    std::vector<double> knots;
    friend bool operator==(const RVNurbsPiece&, const RVNurbsPiece&) = default;
};

// A box in space; empty when a minimum exceeds its maximum.
struct RVBox3D {
    RVPoint3D min{1, 1, 1};
    RVPoint3D max{-1, -1, -1};
    bool IsEmpty() const { return min.x > max.x || min.y > max.y || min.z > max.z; }
    friend bool operator==(const RVBox3D&, const RVBox3D&) = default;
};

// A 3 x 3 part in three rows plus an offset. The host maps a point p to
// p.x * row1 + p.y * row2 + p.z * row3 + offset; the default is the identity.
struct RVTransformMatrix {
    RVVector3D row1{1, 0, 0};
    RVVector3D row2{0, 1, 0};
    RVVector3D row3{0, 0, 1};
    RVPoint3D offset;

    RVPoint3D TransformPoint(const RVPoint3D& p) const {
        return {p.x * row1.x + p.y * row2.x + p.z * row3.x + offset.x,
                p.x * row1.y + p.y * row2.y + p.z * row3.y + offset.y,
                p.x * row1.z + p.y * row2.z + p.z * row3.z + offset.z};
    }
    // The point this matrix maps onto p; p itself, moved back by the offset,
    // when the 3 x 3 part cannot be inverted.
    RVPoint3D InverseTransformPoint(const RVPoint3D& p) const;
    const RVPoint3D& GetOffset() const { return offset; }
    void SetOffset(const RVPoint3D& point) { offset = point; }
    // Turns the placement about the point: by `xDegrees` about the x axis,
    // then `yDegrees` about y, then `zDegrees` about z (fixed axes through the
    // point, counter-clockwise seen from the axis' positive end).
    void RotateAboutPoint(double xDegrees, double yDegrees, double zDegrees, const RVPoint3D& point);
    // This placement applied after `inner`: p maps to this(inner(p)).
    RVTransformMatrix After(const RVTransformMatrix& inner) const;
    friend bool operator==(const RVTransformMatrix&, const RVTransformMatrix&) = default;
};
