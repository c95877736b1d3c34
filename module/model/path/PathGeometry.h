#pragma once
// The path rules of routed objects as plain functions over polygons: plan
// projection and length, end directions, the vertices a curve's pieces give,
// and the heights of sloped paths.
#include <vector>

#include "RVGeometry.h"

namespace Norvaskel {

// Path vertices closer than this in every coordinate count as the same.
inline constexpr double kPathVertexTolerance = 0.01;

RVPolygon2D PlanOf(const RVPolygon3D& path);
RVPolygon3D LevelOf(const RVPolygon2D& path);  // z = 0
// The sum of the edge lengths, the closing edge included when closed.
double PlanLength(const RVPolygon2D& path);

// The unit plan direction from the first to the second vertex (atStart), or
// from the second-last to the last; (0, 0) for fewer than two vertices and
// for an end without plan extent.
RVVector2D EndDirection(const RVPolygon2D& path, bool atStart);

// The path a curve gives, from its pieces' vertices in order: every piece's
// vertices but its last, then the final vertex unless it lies within the
// vertex tolerance of the vertex before it.
RVPolygon3D PathFromCurvePieces(const std::vector<std::vector<RVPoint3D>>& pieces);

// The path falling by `slope` per unit of plan run from its first vertex: a
// vertex beside the one before it (in plan) takes first.z - run * slope, one
// straight above or below keeps its height. Fewer than two vertices give the
// path unchanged.
RVPolygon3D SlopedPath(const RVPolygon3D& path, double slope);
// The slope that takes the first vertex's height to the last vertex's over
// the plan length of `plan`; 0 for a plan without length, whose vertices the
// slope never moves.
double EvenSlope(const RVPolygon3D& path, const RVPolygon2D& plan);

}  // namespace Norvaskel
