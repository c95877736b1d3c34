#pragma once
// NURBS curves as the host keeps them: a curve is a chain of pieces, each a
// rational B-spline of its own degree with its vertices, weights and knots.
// Consecutive pieces share their joining vertex. Plain values and pure
// functions; 2D shapes lie in the plane z = 0.
//
// A piece holds the highest degree its vertices allow until it has enough;
// adding a vertex makes its knots the clamped even ones again. Sampling steps
// from span to span, so its cost follows the vertices.
#include <cstdint>
#include <optional>
#include <vector>

#include "RVGeometry.h"

namespace StandIn::Geometry {

struct NurbsPiece {
    int32_t degree = 1;
    std::vector<RVPoint3D> vertices;
    std::vector<double> weights;  // one per vertex, all positive
    std::vector<double> knots;    // vertices + degree + 1, never decreasing

    friend bool operator==(const NurbsPiece&, const NurbsPiece&) = default;
};

struct NurbsCurve {
    std::vector<NurbsPiece> pieces;

    friend bool operator==(const NurbsCurve&, const NurbsCurve&) = default;
};

// Sizes agree, weights are positive and finite, knots never decrease and
// span a domain of positive length.
bool IsValidPiece(const NurbsPiece& piece);
bool IsValidCurve(const NurbsCurve& curve);

// The clamped knot vector with evenly spaced inner knots over [0, 1]: the
// knots a piece gets while nobody set them.
std::vector<double> ClampedUniformKnots(size_t vertexCount, int32_t degree);
// A piece of the degree through nothing but its vertices (weights 1, clamped
// uniform knots).
NurbsPiece MakePiece(int32_t degree, std::vector<RVPoint3D> vertices);

// The point at parameter u of the piece's knot domain [knots[degree],
// knots[vertices]], by de Boor's algorithm on the weighted vertices: exact for
// rational curves. Nothing for an invalid piece or a u outside the domain.
std::optional<RVPoint3D> EvaluatePiece(const NurbsPiece& piece, double u);
// The point at t of [0, 1] along the whole curve: the pieces share the range
// evenly in their order, each over its knot domain.
std::optional<RVPoint3D> EvaluateCurve(const NurbsCurve& curve, double t);

// Points along the curve: every piece's start, `samplesPerSpan` points per
// knot span of curved pieces (a degree-1 piece gives its vertices), and the
// curve's end. Invalid pieces are left out.
std::vector<RVPoint3D> SampleCurve(const NurbsCurve& curve, int32_t samplesPerSpan = 16);

// One degree-1 piece through the points; a closed polyline returns to its
// first point.
NurbsCurve PolylineCurve(const std::vector<RVPoint3D>& points, bool closed);
// The arc of the circle about `center` in the plane z = center.z from
// `startAngle` sweeping `sweepAngle` (radians, counter-clockwise positive):
// one rational quadratic piece with a span per quarter turn or less. A sweep
// beyond a whole turn draws the whole turn.
NurbsPiece ArcPiece(const RVPoint3D& center, double radius, double startAngle, double sweepAngle);
// The arc as above, stretched to radii rx along x and ry along y.
NurbsPiece EllipticArcPiece(const RVPoint3D& center, double rx, double ry, double startAngle, double sweepAngle);
// The full ellipse inscribed in the box, starting at its rightmost point.
NurbsCurve OvalCurve(const RVRect2D& box);
// The box's outline counter-clockwise from its bottom-left corner.
NurbsCurve RectangleCurve(const RVRect2D& box);
// The box with quarter-ellipse corners of radii rx and ry (each cut to half
// the box's side), counter-clockwise.
NurbsCurve RoundedRectangleCurve(const RVRect2D& box, double rx, double ry);

// The curve moved by the transform.
NurbsCurve Transformed(const NurbsCurve& curve, const RVTransformMatrix& matrix);
// The curve run backwards.
NurbsCurve Reversed(const NurbsCurve& curve);

}  // namespace StandIn::Geometry
