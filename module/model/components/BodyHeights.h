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
// so the arc's body reaches its extremes where that height is extreme. A loft
// rules its faces between sections, so it reaches no higher than they do.
// Each bound is the profile's reach along a direction in its own plane, the
// largest of the outline's support over its parts: corners, circles and
// ellipses, and the points along which the host samples a shape it turns
// into a polygon.
#include <cstdint>
#include <optional>
#include <vector>

#include "RVGeometry.h"
#include "core/records/InsulationLayer.h"
#include "core/records/SectionSize.h"
#include "model/path/SectionProfileShape.h"

namespace Norvaskel {

struct HeightRange {
    double Bottom = 0;
    double Top = 0;

    void Include(const HeightRange& other);
};

// How an outline reaches the kernel. A drawn profile is turned into a
// polygon first, which samples an oval or a rounded rectangle of two radii
// along its curve; a shape turned straight into a curve keeps its exact
// ellipses.
enum class OutlineForm { kPolygon, kCurve };

// The largest value of a * x + b * y over the outline turned by `rotation`
// degrees about the origin; none without an outline.
std::optional<double> OutlineReach(const ProfileOutline& outline, double rotation, double a, double b,
                                   OutlineForm form = OutlineForm::kPolygon);

// The heights of the outline, turned by `rotation`, set in space by the
// placement (the outline's x and y along its first two rows, its origin at
// the offset); none without an outline.
std::optional<HeightRange> PlacedOutlineHeights(const ProfileOutline& outline, double rotation,
                                                const RVTransformMatrix& placement,
                                                OutlineForm form = OutlineForm::kPolygon);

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

// The outline an insulation or lining draws: its own profile, unturned,
// around (or inside) the section it wraps.
ProfileOutline LayerOutline(const InsulationLayer& layer);

// The heights of a loft from the start section to the end section, each
// drawn with height and width exchanged, turned by `rotation` and then
// tilted from level to stand across the direction from p0 to p1: the start
// section as drawn at the origin and turned about p0, the end section at
// `endAt` and turned about it. None when either section has no outline or
// there is no direction, which draws no loft.
std::optional<HeightRange> LoftBodyHeights(SectionSize start, SectionSize end, double rotation, const RVPoint3D& p0,
                                           const RVPoint3D& p1, const RVPoint3D& endAt);

// The heights of a bend lofted through sections standing across its arc, as
// a segmented elbow and its layers are built: the circular arc from p0 to p2
// whose tangents meet at p1 is sampled where BentBodyParameters says, each
// section turned by `rotation` in its plane and then tilted from level to
// stand across the arc there (its plan heading moves no height). None
// without an outline.
std::optional<HeightRange> SegmentedBendHeights(const ProfileOutline& outline, double rotation, const RVPoint3D& p0,
                                                const RVPoint3D& p1, const RVPoint3D& p2, int64_t segments);

}  // namespace Norvaskel
