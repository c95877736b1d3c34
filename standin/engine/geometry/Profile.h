#pragma once
// A plane region swept or extruded into a body.
#include <vector>

#include "geometry/Nurbs.h"

namespace StandIn::Geometry {

// The closed outer curve and the closed holes cut from it, all in the plane
// z = 0 of the profile's own coordinates. A hole that reaches the outer
// curve opens the region there.
struct Profile {
    NurbsCurve outer;
    std::vector<NurbsCurve> holes;

    friend bool operator==(const Profile&, const Profile&) = default;
};

}  // namespace StandIn::Geometry
