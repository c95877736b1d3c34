#pragma once
// Solids as a person sees them from above at an angle: an axonometric view
// with the hidden lines removed by the geometry kernel (OpenCASCADE's
// polygonal hidden-line algorithm, HLRBRep_PolyAlgo of library TKHLR, on the
// meshed solids), given as plan items for PlanSvg. The kernel's types stay
// inside HiddenLineView.cpp.
#include <vector>

#include "RVGeometry.h"
#include "geometry/PlanSvg.h"
#include "geometry/Solid.h"

namespace StandIn::Geometry {

// Where the viewer stands, seen from the drawing: east, south and above by
// the same amount, so the three axes are foreshortened alike (isometric).
inline constexpr RVVector3D kIsometricViewer{1, -1, 1};

// The visible edges and outlines of the solids seen from far away in the
// direction of `viewer`, projected on the picture plane: the plane's x runs
// level to the right, its y upwards on the page. Each edge is one open item;
// empty solids are skipped, and no solid gives no items.
std::vector<PlanItem> VisibleEdges(const std::vector<Solid>& solids, const RVVector3D& viewer = kIsometricViewer);

}  // namespace StandIn::Geometry
