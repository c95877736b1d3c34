#pragma once
// The geometry of document objects: each kind's shape as a curve, a plane
// region or points, where new objects go, and how layers' elevations enter
// heights.
//
// Heights: a layer's elevation is the ground of what lies on it. Parametric
// objects and symbols are placed relative to it (their matrices, and all they
// hold, are in the layer's coordinates); free 3D geometry made in a layer
// (3D polygons, 3D loci, curves, extrusions) is raised by it when made and
// keeps absolute heights. Bodies derived from other objects (sweeps, lofts,
// converted curves) take their sources' coordinates as they are.
//
// Kinds: lines, rectangles, rounded rectangles, ovals and arcs (kept as their
// box), 2D polygons and polylines (an outline of corner and arc vertices with
// holes; a hole reaching the outline opens it), texts (their box by
// RVTextLayout), 3D polygons, 2D and 3D loci,
// NURBS curves, extrusions, swept bodies (one per piece of the path) and
// solids lofted through a group's closed sections. Moving and transforming map
// the vertices of an unplaced geometry object and compose the matrix of
// anything else; turning a box-shaped object by other than right angles
// replaces it by a polygon. Path-based parametric objects keep their path
// object in a group among their members and their own profiles in a group
// attached first.
//
// The boxes of parametric objects and symbols in a layer (GetObjectBounds3D)
// add the elevation. Duplicates take their sources' coordinates as they are,
// and moving an object between containers changes no coordinate; so a path the
// module rewrites (a new 3D polygon lowered by the active layer's elevation)
// stays where it was on a layer at any elevation, and a path object given to
// CreateParametricOnPath keeps its absolute place. While the host recalculates
// an object (CurrentDocument::Regeneration) new objects land inside it, in its
// coordinates, raised by nothing.
#include <optional>
#include <vector>

#include "Document.h"
#include "geometry/Nurbs.h"
#include "geometry/Profile.h"

namespace StandIn {

// The elevation of the container when it is a layer, else 0: what a new 3D
// object made there is raised by.
double ElevationOfContainer(const Document& doc, ObjectId container);
// The layer the object lies in through groups only, with no parametric object
// or symbol between them; 0 for an object inside one, or in no layer. Such an
// object's coordinates are the layer's.
ObjectId LayerFrameOf(const Document& doc, ObjectId id);

bool IsPlacedKind(int16_t type);  // parametric objects and symbols
bool Is2DKind(int16_t type);      // lines, shapes, polygons, polylines, 2D loci, texts
bool IsBodyKind(int16_t type);    // extrusions, swept bodies, lofted solids, walls, solid bodies

// The object's outline or path as a curve in its container's coordinates
// (its placement applied): lines, arcs, rectangles, rounded rectangles,
// ovals, 2D polygons and polylines (their outline), 3D polygons, curves.
std::optional<Geometry::NurbsCurve> CurveOf(const ObjectData& data);
// The plane region of a closed 2D object (holes included) or a closed planar
// curve, in its own plane: the profile a sweep or extrusion takes.
std::optional<Geometry::Profile> ProfileOf(const ObjectData& data);
// The 2D polygon (with its holes) of a rectangle, rounded rectangle, oval,
// polygon or polyline, placement applied in plan.
std::optional<PolygonData> PolygonOf(const ObjectData& data);
// Points that outline the object's own drawing, before its placement (arcs
// and curves sampled): what plan bounds and 3D bounds of non-bodies take.
std::vector<RVPoint3D> OutlinePointsOf(const ObjectData& data);

// The object's type after its outline changed: a polygon with an arc vertex
// is a polyline, a polyline without one a polygon.
int16_t PolygonTypeFor(const Geometry::Outline2D& outline);

}  // namespace StandIn
