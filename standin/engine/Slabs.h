#pragma once
// Slabs (SlabsInterface.h): parametric objects of the host's own type "Slab",
// whose thickness is their parameter "Thickness" and whose top is the height
// of their origin. The first attached object is the surface, a group whose
// first member is the outline (a closed 2D polygon) and whose later members
// are the clips: closed 2D objects cut out of the slab, all in the slab's
// coordinates.
//
// The host draws a slab itself, whenever it is made, clipped or asked to be
// regenerated (its surface asked counts): its contents become one solid body
// (the outline raised into a plate below the top, the clips cut through it)
// and one 2D polygon (the outline with the clips as holes) for the plan.
// Everything is plain document state, so a slab is saved and undone with
// the objects it holds.
#include "Document.h"
#include "SlabsInterface.h"

namespace StandIn {

class CurrentDocument;

// A parametric object of the host type "Slab".
bool IsSlab(const Document& doc, ObjectId id);
// The slab's surface; 0 for anything else or a slab that lost it.
ObjectId SurfaceOf(const Document& doc, ObjectId slab);
// The slab whose surface the object is; 0 for anything else.
ObjectId SlabOfSurface(const Document& doc, ObjectId surface);
// Whether the object is closed in plan: a rectangle, rounded rectangle,
// oval, closed polygon or polyline, what a clip can be.
bool IsClosed2D(const Document& doc, ObjectId id);

// A new slab in the container new objects go to, drawn; 0 for a geometry
// SlabsInterface refuses.
ObjectId CreateSlab(CurrentDocument& current, const RVSlabGeometry& geometry);
bool ReadSlab(const Document& doc, ObjectId slab, RVSlabGeometry& geometry);
// Draws the slab again from its surface (recorded in the open undo event
// first); nothing for anything that is no slab.
void RebuildSlab(CurrentDocument& current, ObjectId slab);

// The host's SlabsInterface over the open document.
class HostSlabs final : public RVCOMImpl<SlabsInterface> {
public:
    explicit HostSlabs(CurrentDocument& current) : m_current(current) {}
    RVHandle CreateSlab(const RVSlabGeometry& geometry) override;
    bool GetSlabGeometry(RVHandle slab, RVSlabGeometry& geometry) override;

private:
    CurrentDocument& m_current;
};

}  // namespace StandIn
