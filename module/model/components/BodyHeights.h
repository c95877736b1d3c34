#pragma once
// How high the bodies of a routed component reach, worked out from its path
// and its profile as the host sweeps them, so that an update writes the top
// and bottom elevations without asking the host to build a solid only to
// measure it.
//
// The host takes a profile across the start of a path in a frame whose x
// axis is level and to the right of the run, carries it along a polyline as
// affine images at each mitred corner joined by straight rulings, and along a
// circular arc turned about the arc's axis. Heights along a ruling lie
// between its ends, so a polyline body reaches no higher than its sections;
// along an arc the height is a convex function of the height of the radius,
// so the arc's body reaches its extremes where that height is extreme. Each
// bound is the profile's reach along a direction in its own plane: exact for
// rectangles and for circles and rounded rectangles of one corner radius.
#include <optional>
#include <vector>

#include "RVGeometry.h"
#include "model/path/SectionProfileShape.h"

namespace Norvaskel {

struct HeightRange {
    double Bottom = 0;
    double Top = 0;

    void Include(const HeightRange& other);
};

// The largest value of a * x + b * y over the outline turned by `rotation`
// degrees about the origin; none for an outline whose exact shape the host
// samples (an oval, a rounded rectangle of two radii) or no outline.
std::optional<double> OutlineReach(const ProfileOutline& outline, double rotation, double a, double b);

// The heights the outline reaches swept along the polyline; none when the
// path has no stretch or the outline is not one OutlineReach knows.
std::optional<HeightRange> PolylineBodyHeights(const ProfileOutline& outline, double rotation,
                                               const std::vector<RVPoint3D>& path);

// The heights the outline reaches swept along the circular arc from p0 to p2
// whose tangents meet at p1 (legs of equal length, or a level conic arc);
// none for legs that differ out of the level, a straight or reversed turn,
// or an outline OutlineReach does not know.
std::optional<HeightRange> ArcBodyHeights(const ProfileOutline& outline, double rotation, const RVPoint3D& p0,
                                          const RVPoint3D& p1, const RVPoint3D& p2);

}  // namespace Norvaskel
