#pragma once
// The host's slabs: floor and roof plates, objects of the host's own
// parametric type "Slab". A slab's first attached object is its surface, a
// group holding the slab's outline (a closed 2D polygon, first) and the clip
// objects cut out of it (closed 2D objects, after it), all in the slab's own
// coordinates. The host draws the slab from its surface: a plate `thickness`
// deep below its top with the clips cut through it, and in plan its outline
// with the clips as holes. The menu command "Clip Surface"
// (MenuCommandsInterface.h) adds clips.
#include <vector>

#include "RVCOM.h"
#include "RVGeometry.h"

// A slab's outline in plan (three corners or more, not closed by a repeated
// first point), its thickness and the height of its top above its layer.
struct RVSlabGeometry {
    std::vector<RVPoint2D> outline;
    double thickness = 0;
    double top = 0;
};

class SlabsInterface : public IRVUnknown {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{EEF3C3DE-FAE3-44B5-9676-B2B97B093828}");

    // A new slab in the container new objects go to. Null for fewer than
    // three corners, an outline without area, a corner or height that is no
    // number, or a thickness that is not positive.
    virtual RVHandle CreateSlab(const RVSlabGeometry& geometry) = 0;
    // False for anything that is no slab.
    virtual bool GetSlabGeometry(RVHandle slab, RVSlabGeometry& geometry) = 0;
};
