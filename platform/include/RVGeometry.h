#pragma once
// Plain geometry values exchanged with the host.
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
