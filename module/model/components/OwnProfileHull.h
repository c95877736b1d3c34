#pragma once
// The outline of a component's own profile, the first drawn member of its
// profile group, as the host sweeps a copy of it: a rectangle, rounded
// rectangle or oval keeps its exact curves while it is turned by right
// angles only, and becomes a polygon along them otherwise; a polygon of
// corners stays one.
#include <optional>

#include "model/components/BodyHeights.h"
#include "sdk/SDKTypes.h"

namespace Norvaskel {

// None for a member of another kind, one placed by a matrix of its own or a
// polygon with rounded vertices.
std::optional<OutlineHull> OwnProfileHull(RVHandle profileGroup, double rotation);

}  // namespace Norvaskel
