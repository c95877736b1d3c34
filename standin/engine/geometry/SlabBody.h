#pragma once
// The body of a slab: its outline raised into a plate, with the clips cut
// through it.
#include <vector>

#include "geometry/Profile.h"
#include "geometry/Solid.h"

namespace StandIn::Geometry {

// The outline raised from z = -thickness to z = 0, each clip cut through the
// whole depth. A clip that misses the plate changes nothing; one that cannot
// be raised (not closed, no area) is skipped. Empty for a thickness that is
// not positive or an outline that cannot be raised.
Solid SlabSolid(const Profile& outline, double thickness, const std::vector<Profile>& clips);

}  // namespace StandIn::Geometry
