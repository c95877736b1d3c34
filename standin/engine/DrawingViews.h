#pragma once
// The drawing as a whole: its bodies in absolute coordinates, its 2D objects
// seen from above, and the 3D box of any object. The drawing is what the
// layers hold, with the contents of groups, parametric objects and symbol
// instances (a definition drawn where each instance stands).
#include <vector>

#include "Document.h"
#include "SolidCache.h"
#include "geometry/PlanSvg.h"

namespace StandIn {

struct PlacedSolid {
    ObjectId object = 0;
    Geometry::Solid solid;
};

std::vector<PlacedSolid> DrawingSolids(const Document& doc, SolidCache& solids);
std::vector<Geometry::PlanItem> DrawingPlan(const Document& doc);

// The box of the object's 3D drawing in its container's coordinates; for an
// object in a layer, absolute heights. 2D objects draw nothing in 3D.
Geometry::Box3D Bounds3DOf(const Document& doc, SolidCache& solids, ObjectId id);

}  // namespace StandIn
