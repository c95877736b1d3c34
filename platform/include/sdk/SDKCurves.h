#pragma once
// NURBS curves (host type 111): pieces of rational B-splines, each with its
// degree, control vertices, weights and knots.
#include "RVGeometry.h"
#include "sdk/SDKTypes.h"

// The vertex flag of the curve calls: the point is a control vertex.
constexpr int16_t kNurbsControlVertex = 1;

class SDKCurves {
public:
    // A curve of one piece starting at the point, of the degree (1 to 3).
    // Made in a layer, the curve is raised by the layer's elevation. Null for
    // another vertex flag or degree.
    virtual RVHandle CreateNurbsCurve(const RVPoint3D& first, int16_t vertexFlag, int16_t degree) = 0;
    // Appends a control vertex to the last piece; its knots become the
    // clamped even ones again and its weight 1. While a piece has too few
    // vertices for its degree it holds the highest it can.
    virtual bool AddNurbsVertex(RVHandle curve, const RVPoint3D& vertex, int16_t vertexFlag) = 0;
    virtual bool SetNurbsWeight(RVHandle curve, int16_t piece, int32_t vertex, double weight) = 0;
    virtual bool SetNurbsKnot(RVHandle curve, int16_t piece, int32_t index, double value) = 0;
    // -1 for no curve.
    virtual int32_t GetNurbsPieceCount(RVHandle curve) = 0;
    // The piece as stored, vertices in the curve's own coordinates.
    virtual bool GetNurbsPiece(RVHandle curve, int16_t piece, RVNurbsPiece& out) = 0;
    // The point at t of [0, 1] along the whole curve, its pieces sharing the
    // range evenly; false outside it or for a curve that cannot be evaluated.
    virtual bool EvaluateCurveAt(RVHandle curve, double t, RVPoint3D& point) = 0;
    // A new curve beside the object, of the same shape: lines, arcs,
    // rectangles, rounded rectangles, ovals, 2D polygons and polylines (their
    // outline), 3D polygons and curves. Null for other objects.
    virtual RVHandle ConvertToNurbsCurve(RVHandle object, int16_t flag) = 0;
    // A new curve of a path-based parametric object's path, in the object's
    // coordinates; null when it has none.
    virtual RVHandle GetObjectPathCurve(RVHandle object) = 0;

protected:
    ~SDKCurves() = default;
};
