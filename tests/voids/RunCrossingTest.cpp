/*
 * Checks CrossLayer's classification of a straight run against a wall layer by comparing it with
 * the kernel's Boolean intersection of the same two bodies. RunOf builds a run with section axes
 * taken from MatrixFromDirection, and Body extrudes that section into the solid the kernel
 * intersects. A crossing reported as sure must match the kernel's exact bounds, and one reported
 * as clear must have an empty intersection. An unsure result only requires that the kernel's
 * Boolean succeeds.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "core/geometry/GeometryHelpers.h"
#include "geometry/Nurbs.h"
#include "geometry/Solid.h"
#include "geometry/SolidBooleans.h"
#include "geometry/WallBody.h"
#include "voids/RunCrossing.h"

using namespace Norvaskel;

namespace run_crossing_test {

// A run from a to b with its section set across it as the placeholders'
// void bodies set theirs.
StraightRun RunOf(const RVPoint3D& a, const RVPoint3D& b, StraightRun::Section section, double width, double height) {
    StraightRun run;
    run.start = a;
    run.end = b;
    run.section = section;
    run.width = width;
    run.height = height;
    // The run is assumed to have a nonzero length, since it divides each coordinate difference by
    // that length.
    const double length = std::hypot(b.x - a.x, b.y - a.y, b.z - a.z);
    const RVTransformMatrix frame =
        MatrixFromDirection({(b.x - a.x) / length, (b.y - a.y) / length, (b.z - a.z) / length});
    // The section axes are the frame's first and second columns. Body places them back as rows, so
    // the profile's x and y lie along them.
    run.sectionX = {frame.row1.x, frame.row2.x, frame.row3.x};
    run.sectionY = {frame.row1.y, frame.row2.y, frame.row3.y};
    return run;
}

// The run's body as the kernel builds it: the section extruded along its
// own z, placed on the run.
StandIn::Geometry::Solid Body(const StraightRun& run) {
    namespace G = StandIn::Geometry;
    // Read as top, left, bottom, right, this puts the width across sectionX and the height across
    // sectionY, both centred on the run's axis.
    const RVRect2D box{run.height / 2, -run.width / 2, -run.height / 2, run.width / 2};
    G::Profile profile;
    profile.outer = run.section == StraightRun::Section::kEllipse ? G::OvalCurve(box) : G::RectangleCurve(box);
    const RVPoint3D a = run.start, b = run.end;
    const double length = std::hypot(b.x - a.x, b.y - a.y, b.z - a.z);
    RVTransformMatrix placement;
    placement.row1 = run.sectionX;
    placement.row2 = run.sectionY;
    // The profile's z maps onto the run's direction, so extruding it from 0 to length sweeps it
    // from start to end.
    placement.row3 = {(b.x - a.x) / length, (b.y - a.y) / length, (b.z - a.z) / length};
    placement.offset = a;
    return G::Extrude(profile, 0, length).Transformed(placement);
}

void ExpectSameBox(const BoundingCube& mine, const StandIn::Geometry::Box3D& kernel) {
    // Min is compared with min and max with max, coordinate by coordinate, to within 1e-6.
    for (const auto& [a, b] : {std::pair{mine.min, kernel.min}, std::pair{mine.max, kernel.max}}) {
        EXPECT_NEAR(a.x, b.x, 1e-6);
        EXPECT_NEAR(a.y, b.y, 1e-6);
        EXPECT_NEAR(a.z, b.z, 1e-6);
    }
}

// A wall in plan from start to end, standing from height `foot` up to `foot + height` is not
// implied: `foot` and `height` are passed as given to WallLayer and WallSolid.
struct Wall {
    RVPoint2D start, end;
    double thickness, foot, height;
};

// Each case pairs a run with a wall and the classification CrossLayer must give. "Stopping short"
// ends at y -300, outside the wall's -100 to 100. "Above" sits wholly over the wall's top at 3000
// whichever way its section lies. "Ending inside" stops at y 50, within the wall's thickness.
TEST(RunCrossing, AgreesWithTheKernelsIntersectionWhereItIsSureAndLeavesTheRestToIt) {
    using S = StraightRun::Section;
    const double slant = std::numbers::pi / 6;
    const Wall alongX{{0, 0}, {5000, 0}, 200, 0, 3000};
    const Wall turned{{0, 0}, {4000 * std::cos(slant), 4000 * std::sin(slant)}, 300, 500, 2500};
    struct Case {
        std::string name;
        StraightRun run;
        Wall wall;
        CrossingKind kind;
    };
    const std::vector<Case> cases{
        {"round at right angles", RunOf({2000, -1000, 1500}, {2000, 1000, 1500}, S::kEllipse, 100, 100), alongX,
         CrossingKind::kCrossing},
        {"rectangular at a slant in plan", RunOf({1000, -800, 1200}, {2200, 900, 1200}, S::kRectangle, 400, 200),
         alongX, CrossingKind::kCrossing},
        {"oval rising and slanted", RunOf({1500, -900, 800}, {2500, 1000, 1900}, S::kEllipse, 500, 250), alongX,
         CrossingKind::kCrossing},
        {"rectangular falling through a turned wall",
         RunOf({1200, 1900, 2400}, {2400, -100, 1300}, S::kRectangle, 300, 150), turned, CrossingKind::kCrossing},
        {"stopping short of the wall", RunOf({2000, -1000, 1500}, {2000, -300, 1500}, S::kEllipse, 100, 100), alongX,
         CrossingKind::kClear},
        {"above the wall", RunOf({2000, -1000, 3300}, {2000, 1000, 3300}, S::kRectangle, 400, 200), alongX,
         CrossingKind::kClear},
        {"beyond the wall's end", RunOf({5400, -1000, 1500}, {5400, 1000, 1500}, S::kEllipse, 200, 200), alongX,
         CrossingKind::kClear},
        {"ending inside the wall", RunOf({2000, -1000, 1500}, {2000, 50, 1500}, S::kEllipse, 100, 100), alongX,
         CrossingKind::kUnsure},
        {"across the wall's end", RunOf({4950, -1000, 1500}, {4950, 1000, 1500}, S::kRectangle, 400, 200), alongX,
         CrossingKind::kUnsure},
        {"through the wall's top", RunOf({2000, -1000, 2950}, {2000, 1000, 2950}, S::kEllipse, 200, 200), alongX,
         CrossingKind::kUnsure},
        {"along inside the wall", RunOf({1000, 0, 1500}, {3000, 0, 1500}, S::kEllipse, 100, 100), alongX,
         CrossingKind::kUnsure},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Wall& w = c.wall;
        // WallLayer takes the foot before the height, while WallSolid below takes the height
        // before the foot.
        const RunCrossing crossing = CrossLayer(c.run, WallLayer(w.start, w.end, w.thickness, w.foot, w.height));
        EXPECT_EQ(crossing.kind, c.kind);
        bool failed = false;
        const StandIn::Geometry::Solid common = StandIn::Geometry::Common(
            Body(c.run), StandIn::Geometry::WallSolid(w.start, w.end, w.thickness, w.height, w.foot, {}), failed);
        ASSERT_FALSE(failed);
        // A clear result must mean the kernel finds nothing in common.
        if (crossing.kind == CrossingKind::kClear) {
            EXPECT_TRUE(common.Empty());
        }
        // Unsure cases are left to the kernel, so they need only a successful Boolean.
        if (crossing.kind != CrossingKind::kCrossing) continue;
        ASSERT_FALSE(common.Empty());
        ExpectSameBox(crossing.box, common.ExactBounds());
    }
}

TEST(RunCrossing, ARunsBoxAndAWallsBoxAreTheKernels) {
    using S = StraightRun::Section;
    const StraightRun run = RunOf({1500, -900, 800}, {2500, 1000, 1900}, S::kEllipse, 500, 250);
    // The run's own box must equal the exact bounds of the extruded body, including for an oval
    // rising at a slant.
    ExpectSameBox(run.Box(), Body(run).ExactBounds());

    const double slant = std::numbers::pi / 6;
    const RVPoint2D end{4000 * std::cos(slant), 4000 * std::sin(slant)};
    // The same argument order difference as above: 300 thick, foot 500, height 2500.
    ExpectSameBox(WallLayer({0, 0}, end, 300, 500, 2500).box,
                  StandIn::Geometry::WallSolid({0, 0}, end, 300, 2500, 500, {}).ExactBounds());
}

}  // namespace run_crossing_test
