/*
 * Implements the path helpers: polygons are projected by dropping or zeroing z, lengths and end
 * directions are measured in plan, curve pieces are joined into one vertex list, and sloped
 * heights follow the accumulated plan run. The helpers keep no state; EvenSlope measures through
 * PlanLength, and the vertex tolerance enters through the two local tests.
 */
#include "model/path/PathGeometry.h"

#include <cmath>

namespace Norvaskel {
namespace {

// Each coordinate is tested on its own, a box rather than a distance, so (0, 0, 0) and (0.009,
// 0.009, 0.009) count as the same vertex.
bool SameVertex(const RVPoint3D& a, const RVPoint3D& b) {
    return std::abs(a.x - b.x) < kPathVertexTolerance && std::abs(a.y - b.y) < kPathVertexTolerance &&
           std::abs(a.z - b.z) < kPathVertexTolerance;
}

bool BesideInPlan(const RVPoint3D& a, const RVPoint3D& b) {
    return std::abs(a.x - b.x) >= kPathVertexTolerance || std::abs(a.y - b.y) >= kPathVertexTolerance;
}

}  // namespace

RVPolygon2D PlanOf(const RVPolygon3D& path) {
    RVPolygon2D plan;
    plan.closed = path.closed;
    for (const RVPoint3D& p : path.vertices) plan.vertices.push_back({p.x, p.y});
    return plan;
}

RVPolygon3D LevelOf(const RVPolygon2D& path) {
    RVPolygon3D level;
    level.closed = path.closed;
    for (const RVPoint2D& p : path.vertices) level.vertices.push_back({p.x, p.y, 0});
    return level;
}

double PlanLength(const RVPolygon2D& path) {
    const auto& v = path.vertices;
    double length = 0;
    for (size_t i = 1; i < v.size(); ++i) length += std::hypot(v[i].x - v[i - 1].x, v[i].y - v[i - 1].y);
    // With two vertices a closing edge would only retrace the single edge, so it is added from
    // three vertices up.
    if (path.closed && v.size() > 2) length += std::hypot(v.front().x - v.back().x, v.front().y - v.back().y);
    return length;
}

RVVector2D EndDirection(const RVPolygon2D& path, bool atStart) {
    const auto& v = path.vertices;
    if (v.size() < 2) return {};
    const RVPoint2D& from = atStart ? v[0] : v[v.size() - 2];
    const RVPoint2D& to = atStart ? v[1] : v.back();
    const double length = std::hypot(to.x - from.x, to.y - from.y);
    // A vertical end has no plan direction; dividing by its zero length
    // would give NaN.
    if (length == 0) return {};
    return {(to.x - from.x) / length, (to.y - from.y) / length};
}

RVPolygon3D PathFromCurvePieces(const std::vector<std::vector<RVPoint3D>>& pieces) {
    RVPolygon3D path;
    for (const auto& piece : pieces)
        for (size_t i = 0; i + 1 < piece.size(); ++i) path.vertices.push_back(piece[i]);
    // Each piece's last vertex was skipped as it repeats the next piece's first; only the final
    // piece's last vertex is added back here.
    if (pieces.empty() || pieces.back().empty()) return path;
    const RVPoint3D& last = pieces.back().back();
    if (path.vertices.empty() || !SameVertex(path.vertices.back(), last)) path.vertices.push_back(last);
    return path;
}

RVPolygon3D SlopedPath(const RVPolygon3D& path, double slope) {
    if (path.vertices.size() < 2) return path;
    RVPolygon3D sloped;
    sloped.closed = path.closed;
    const RVPoint3D& first = path.vertices.front();
    sloped.vertices.push_back(first);
    double run = 0;
    for (size_t i = 1; i < path.vertices.size(); ++i) {
        const RVPoint3D& previous = path.vertices[i - 1];
        RVPoint3D vertex = path.vertices[i];
        run += std::hypot(vertex.x - previous.x, vertex.y - previous.y);
        // Run keeps counting across vertical edges: with slope 0.02, vertices (0,0,5), (10,0,_),
        // (10,0,3), (20,0,_) become 4.8, keep 3, then 4.6.
        if (BesideInPlan(vertex, previous)) vertex.z = first.z - run * slope;
        sloped.vertices.push_back(vertex);
    }
    return sloped;
}

double EvenSlope(const RVPolygon3D& path, const RVPolygon2D& plan) {
    if (path.vertices.size() < 2) return 0;
    const double length = PlanLength(plan);
    if (length == 0) return 0;
    // First z 5, last z 4.6 over plan length 20 gives 0.02.
    return (path.vertices.front().z - path.vertices.back().z) / length;
}

}  // namespace Norvaskel
