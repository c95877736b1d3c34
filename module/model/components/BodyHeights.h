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

// An outline reduced to what its reach along a direction needs: the parts
// of its convex hull, each a corner, a circle or an axis-aligned ellipse.
class OutlineHull {
public:
    // The outline in the form the host draws it; none without an outline.
    static std::optional<OutlineHull> Of(const ProfileOutline& outline, OutlineForm form = OutlineForm::kPolygon);
    // The corners of a polygon.
    static OutlineHull OfPoints(const std::vector<RVPoint2D>& points);
    // The box rounded at its corners by quarter ellipses of radii rx and ry
    // (none for a rectangle, half the sides for an ellipse).
    static OutlineHull OfBox(const RVRect2D& box, double rx, double ry, OutlineForm form);

    // The largest a * x + b * y over the outline turned by `rotation`
    // degrees about the origin.
    [[nodiscard]] double Reach(double rotation, double a, double b) const;
    // The heights of the outline, turned by `rotation`, set in space by the
    // placement (its x and y along the first two rows, its origin at the
    // offset).
    [[nodiscard]] HeightRange Placed(double rotation, const RVTransformMatrix& placement) const;
    // The farthest control vertex from the origin: how far the host takes
    // the profile to reach when it decides whether a corner is mitred.
    [[nodiscard]] double Farthest() const { return m_farthest; }

private:
    struct Part {
        double cx = 0, cy = 0, rx = 0, ry = 0;
    };
    void AddPart(double x, double y, double rx, double ry);
    // The points the host samples along a quarter of the ellipse about
    // (cx, cy) from `start` radians.
    void AddSampledQuarter(double cx, double cy, double rx, double ry, double start);

    std::vector<Part> m_parts;
    double m_farthest = 0;
};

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
std::optional<HeightRange> PolylineBodyHeights(const OutlineHull& hull, double rotation,
                                               const std::vector<RVPoint3D>& path);

// The heights the outline reaches swept along the circular arc from p0 to p2
// whose tangents meet at p1 (legs of equal length, or a level conic arc);
// none for legs that differ out of the level, a straight or reversed turn,
// or an outline OutlineReach does not know.
std::optional<HeightRange> ArcBodyHeights(const ProfileOutline& outline, double rotation, const RVPoint3D& p0,
                                          const RVPoint3D& p1, const RVPoint3D& p2);
std::optional<HeightRange> ArcBodyHeights(const OutlineHull& hull, double rotation, const RVPoint3D& p0,
                                          const RVPoint3D& p1, const RVPoint3D& p2);

// The outline an insulation or lining draws: its own profile, unturned,
// around (or inside) the section it wraps.
ProfileOutline LayerOutline(const InsulationLayer& layer);

// The section as a loft draws it, height and width exchanged so that its
// height lies across the run once tilted; none without an outline.
std::optional<OutlineHull> LoftSectionHull(SectionSize section);

// The heights of a loft from the start outline to the end outline, each
// turned by `rotation` and then tilted from level to stand across the
// direction from p0 to p1: the start as drawn at the origin and turned about
// p0, the end at `endAt` and turned about it. None without a direction,
// which draws no loft.
std::optional<HeightRange> LoftBodyHeights(const OutlineHull& start, const OutlineHull& end, double rotation,
                                           const RVPoint3D& p0, const RVPoint3D& p1, const RVPoint3D& endAt);

// The heights of a bend lofted through sections standing across its arc, as
// a segmented elbow and its layers are built: the circular arc from p0 to p2
// whose tangents meet at p1 is sampled where BentBodyParameters says, each
// section turned by `rotation` in its plane and then tilted from level to
// stand across the arc there (its plan heading moves no height).
std::optional<HeightRange> SegmentedBendHeights(const OutlineHull& hull, double rotation, const RVPoint3D& p0,
                                                const RVPoint3D& p1, const RVPoint3D& p2, int64_t segments);

}  // namespace Norvaskel
