#pragma once
// Components connect only by geometry: an end of one lying on an end of
// another, within the tolerance. The search finds those coincidences through
// an index of every component's connection points, kept up to date with the
// objects that change; it gives exactly the connections, in the
// order, that a walk over every candidate would.
//
// The index (ConnectionIndex) files connection points in cells of the
// tolerance and follows the document's changes; a search examines only the
// candidates in cells that can touch, in drawing order.
#include <cstdint>
#include <vector>

#include "RVGeometry.h"
#include "core/records/ComponentConnection.h"
#include "sdk/SDKTypes.h"
#include "settings/MaterialRecord.h"

namespace Norvaskel {

class RVMEPComponentObj;

// Points closer than this coincide (the host's length unit).
constexpr double kConnectionTolerance = 0.1;

// A component's two end points in world coordinates: the first and last
// vertex of `path` (object coordinates) raised by its layer's elevation and
// mapped through its matrix; none for a path of fewer than two vertices.
std::vector<RVPoint3D> ComponentEndPoints(RVHandle object, const RVPolygon3D& path);

// The connections of `own`: with no candidates, among every component of its
// discipline. At most as many connections as it has connection points (two
// for the plain kinds).
std::vector<ComponentConnection> SearchNeighbours(const RVMEPComponentObj& own,
                                                  const std::vector<MaterialRecord>& materials,
                                                  const std::vector<RVHandle>& candidates);

// The components of the discipline (0: every discipline) with a connection
// point that may lie within the tolerance of one of the points, in drawing
// order, from the same index: every other component is farther away.
std::vector<RVHandle> ComponentsNearPoints(const std::vector<RVPoint3D>& points, Discipline discipline);
// The connections of a component at its end point (`atEnd`), or at its other
// connection points; empty for anything that is no component.
std::vector<ComponentConnection> ListConnectionsAtEnd(RVHandle component, bool atEnd);
// The connections of a component among the candidates (every component of
// its discipline when none), without those to `excluded`.
std::vector<ComponentConnection> ListConnectionsExcept(RVHandle component, RVHandle excluded,
                                                       const std::vector<RVHandle>& candidates);
// Selects every component reached from the first selected one through the
// connections at its end (downwards) or at its start (upwards).
void SelectConnectedComponents(bool downwards);

}  // namespace Norvaskel
