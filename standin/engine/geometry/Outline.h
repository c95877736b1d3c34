#pragma once
// Plan outlines of 2D polygons and polylines: corner vertices, and arc
// vertices whose corner is rounded by an arc of the given radius that touches
// both edges. Plain values and pure functions.
#include <vector>

#include "RVGeometry.h"
#include "geometry/Nurbs.h"

namespace StandIn::Geometry {

struct OutlineVertex {
    RVPoint2D point;
    double radius = 0;  // above 0: an arc vertex

    friend bool operator==(const OutlineVertex&, const OutlineVertex&) = default;
};

struct Outline2D {
    std::vector<OutlineVertex> vertices;
    bool closed = false;

    friend bool operator==(const Outline2D&, const Outline2D&) = default;
};

Outline2D OutlineOf(const std::vector<RVPoint2D>& points, bool closed);

// The outline as a curve: a degree-1 piece per straight stretch and a
// circular rational quadratic piece per arc vertex. An arc that does not fit
// takes the largest radius that does (a whole edge, or half of one shared
// with another arc); the end vertices of an open outline and straight or
// reversing corners stay sharp.
NurbsCurve OutlineCurve(const Outline2D& outline);
// The rectangle's corners counter-clockwise from bottom left.
Outline2D RectangleOutline(const RVRect2D& box);
// The box with quarter-ellipse corners of radii rx and ry, each cut to half
// the box's side: arc vertices when the radii are equal, corners along the
// rounding otherwise.
Outline2D RoundedRectangleOutline(const RVRect2D& box, double rx, double ry);
// The ellipse inscribed in the box: a circle exactly (a square of four arc
// vertices), any other ellipse as corners along it.
Outline2D OvalOutline(const RVRect2D& box);

// Points along the outline in plan, arcs sampled, closed outlines not
// repeating their first point.
std::vector<RVPoint2D> OutlinePoints(const Outline2D& outline);
// Left greater than right when there are no points.
RVRect2D BoundsOf(const std::vector<RVPoint2D>& points);
// The enclosed area of a closed point ring, positive counter-clockwise.
double SignedArea(const std::vector<RVPoint2D>& ring);

}  // namespace StandIn::Geometry
