#pragma once
// The drawing as a whole: its bodies in absolute coordinates, its 2D objects
// seen from above, and the 3D box of any object. The drawing is what the
// layers hold, with the contents of groups, parametric objects and symbol
// instances (a definition drawn where each instance stands).
//
// rvhost plan FILE OUT.svg draws the 2D objects seen from above, holes cut
// out, with an arrowhead at each end of an open line whose marker is shown
// (class arrows land there through
// SetObjectFillAttributes/SetObjectPenAttributes; a marker's size is its
// length on the page, whose longer side is 1000). rvhost view FILE OUT.svg
// draws the bodies isometrically from east, south and above (HiddenLineView):
// the visible sharp edges and outlines, the seams between faces that meet
// smoothly left out. rvhost model FILE OUT.stl|.step writes the bodies in
// absolute coordinates (STL one mesh, STEP one solid per body). Each writes
// beside the target and renames, and all three refuse, naming the file and the
// reason, a drawing past kMostDrawnObjects.
#include <cstdint>
#include <string>
#include <vector>

#include "Document.h"
#include "SolidCache.h"
#include "geometry/PlanSvg.h"

namespace StandIn {

struct PlacedSolid {
    ObjectId object = 0;
    Geometry::Solid solid;
};

// A view draws every copy of a symbol definition that an instance shows, so
// definitions that nest instances of one another multiply its work: forty
// levels of two instances each make 2^40 copies. A drawing that would show
// more objects than this is refused, and its views draw nothing.
inline constexpr uint64_t kMostDrawnObjects = 200000;
// How many objects the views of the drawing visit (the objects of its layers,
// groups, parametric objects and symbol instances, each copy counted), worked
// out once per definition; counting stops just past kMostDrawnObjects.
uint64_t DrawnObjectCount(const Document& doc);
// Why the views refuse the drawing; empty when they draw it.
std::string DrawingRefusal(const Document& doc);

std::vector<PlacedSolid> DrawingSolids(const Document& doc, SolidCache& solids);
std::vector<Geometry::PlanItem> DrawingPlan(const Document& doc);

// The box of the object's 3D drawing in its container's coordinates; for an
// object in a layer, absolute heights. 2D objects draw nothing in 3D. Each
// symbol definition is measured once, however many instances show it.
Geometry::Box3D Bounds3DOf(const Document& doc, SolidCache& solids, ObjectId id);
// The bodies the object draws in 3D (a body itself; those inside a group,
// parametric object or symbol instance, each placed), in the coordinates
// Bounds3DOf measures it in.
std::vector<Geometry::Solid> ObjectSolids(const Document& doc, SolidCache& solids, ObjectId id);

}  // namespace StandIn
