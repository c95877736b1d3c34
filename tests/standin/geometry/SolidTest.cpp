/*
 * Checks the solid modelling layer by building bodies and comparing their volumes and boxes with
 * closed-form figures: plain boxes, Pappus's rule for a bent tube, the prismatoid rule for a loft,
 * and area times centre-line length for mitred runs. Local helpers build centred rectangle and
 * circle profiles, exact rational quarter arcs and degree-one polylines. These feed
 * SweepAlongPath, Extrude and Loft, and the resulting Solid is then measured, transformed or
 * placed. Further cases write bodies to STEP and STL files and read them back, summing the STL
 * volume independently from the raw triangles. Failure cases pin down that unsweepable input
 * yields empty bodies.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <numbers>

#include "TempFolder.h"
#include "geometry/Outline.h"
#include "geometry/Solid.h"

using namespace StandIn::Geometry;

namespace {

// The four numbers are half the height and half the width with both signs, so the rectangle is
// centred on the profile's origin; the empty second member is the list of holes. Rectangle(200,
// 100) spans ±100 across and ±50 upright.
Profile Rectangle(double width, double height) {
    return {RectangleCurve({height / 2, -width / 2, -height / 2, width / 2}), {}};
}

// Circle(200) is inscribed in the square from -100 to 100, so its radius is 100.
Profile Circle(double diameter) {
    const double r = diameter / 2;
    return {OvalCurve({r, -r, -r, r}), {}};
}

// A rational quadratic with its middle weight 1/√2 traces an exact quarter circle, here from
// (radius, 0, 0) to (0, radius, 0) about the origin in z = 0; the clamped knots make it start and
// end on the outer vertices.
NurbsCurve QuarterCircle(double radius) {
    NurbsPiece piece;
    piece.degree = 2;
    piece.vertices = {{radius, 0, 0}, {radius, radius, 0}, {0, radius, 0}};
    piece.weights = {1, 1 / std::sqrt(2.0), 1};
    piece.knots = {0, 0, 0, 1, 1, 1};
    return {{piece}};
}

// Compares all six coordinates separately so that a failure names the one that is off.
void ExpectBox(const Box3D& box, const RVPoint3D& min, const RVPoint3D& max) {
    EXPECT_NEAR(box.min.x, min.x, 1e-6);
    EXPECT_NEAR(box.min.y, min.y, 1e-6);
    EXPECT_NEAR(box.min.z, min.z, 1e-6);
    EXPECT_NEAR(box.max.x, max.x, 1e-6);
    EXPECT_NEAR(box.max.y, max.y, 1e-6);
    EXPECT_NEAR(box.max.z, max.z, 1e-6);
}

// The volume enclosed by a binary STL mesh, by the divergence theorem.
double StlVolume(const std::filesystem::path& file) {
    // A file that cannot be opened reads as empty and so takes the -1 below.
    std::ifstream in(file, std::ios::binary);
    std::string data((std::istreambuf_iterator<char>(in)), {});
    // A binary STL starts with an 80-byte header and a 32-bit triangle count, so fewer than 84
    // bytes cannot hold even the count.
    if (data.size() < 84) return -1;
    uint32_t count = 0;
    std::memcpy(&count, data.data() + 80, 4);
    // Each triangle takes 50 bytes; a size that does not match the count exactly, truncated or
    // with trailing bytes, gives -1, which fails the caller's ratio check.
    if (data.size() != 84 + size_t{count} * 50) return -1;
    double volume = 0;
    for (uint32_t i = 0; i < count; ++i) {
        float v[9];
        // Skips the 12-byte normal and takes the three vertices as nine floats.
        std::memcpy(v, data.data() + 84 + size_t{i} * 50 + 12, sizeof v);
        // Adds the signed volume of the tetrahedron from the origin to the triangle, v0 · (v1 ×
        // v2) / 6; over a closed, consistently wound mesh the parts outside the body cancel. The
        // triangle (1,0,0), (0,1,0), (0,0,1) adds 1/6.
        volume += (double{v[0]} * (double{v[4]} * v[8] - double{v[5]} * v[7]) -
                   double{v[1]} * (double{v[3]} * v[8] - double{v[5]} * v[6]) +
                   double{v[2]} * (double{v[3]} * v[7] - double{v[4]} * v[6])) /
                  6;
    }
    return volume;
}

TEST(SolidTest, RectangleSweptAlongAStraightRunIsABoxOfItsVolumeAndBounds) {
    // One straight stretch of 1000 gives one box body: 200 × 100 × 1000 = 2.0e7.
    const auto bodies = SweepAlongPath(Rectangle(200, 100), PolylineCurve({{0, 0, 0}, {1000, 0, 0}}, false));
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_TRUE(bodies[0].IsValidClosedSolid());
    EXPECT_NEAR(bodies[0].Volume(), 2.0e7, 1e-3);
    // The profile's width lies level across the run and its height upright.
    ExpectBox(bodies[0].Bounds(), {0, -100, -50}, {1000, 100, 50});
}

TEST(SolidTest, CircleSweptAlongARationalQuarterCircleHasPappusVolume) {
    const auto bodies = SweepAlongPath(Circle(200), QuarterCircle(500));
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_TRUE(bodies[0].IsValidClosedSolid());
    // The profile area π·100² times the distance its centre travels, a quarter of a circle of
    // radius 500, about 785.4: together about 2.47e7, checked to one part in a thousand.
    const double pappus = std::numbers::pi * 100 * 100 * (std::numbers::pi / 2 * 500);
    EXPECT_NEAR(bodies[0].Volume() / pappus, 1, 0.001);
    // The end faces lie in the planes y = 0 and x = 0.
    ExpectBox(bodies[0].Bounds(), {0, 0, -100}, {600, 600, 100});
}

TEST(SolidTest, HollowProfileKeepsItsHoleAlongTheRun) {
    Profile ring = Rectangle(200, 100);
    // A hole 190 wide and 90 high leaves walls 5 thick; the area 20000 - 17100 = 2900 gives a
    // volume of 2.9e6.
    ring.holes.push_back(RectangleCurve({45, -95, -45, 95}));
    const auto bodies = SweepAlongPath(ring, PolylineCurve({{0, 0, 0}, {0, 0, 1000}}, false));
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_TRUE(bodies[0].IsValidClosedSolid());
    EXPECT_NEAR(bodies[0].Volume(), (200 * 100 - 190 * 90) * 1000.0, 1e-3);
    // A riser takes +x as the profile's width.
    ExpectBox(bodies[0].Bounds(), {-100, -50, 0}, {100, 50, 1000});
}

TEST(SolidTest, PolylineRunIsMitredAtItsCornersAndEachPieceIsABody) {
    Profile ring = Rectangle(100, 100);
    ring.holes.push_back(RectangleCurve({40, -40, -40, 40}));
    // Two stretches of 1000 at a right angle; the 100 × 100 profile less its 80 × 80 hole gives
    // 3600 × 2000 = 7.2e6.
    const NurbsCurve path = PolylineCurve({{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}}, false);
    const auto bent = SweepAlongPath(ring, path);
    ASSERT_EQ(bent.size(), 1u);
    EXPECT_TRUE(bent[0].IsValidClosedSolid());
    // A mitre cuts as much off the outside as it adds inside.
    EXPECT_NEAR(bent[0].Volume(), (100 * 100 - 80 * 80) * 2000.0, 1e-2);

    // A straight piece followed by a separate quarter-circle piece: each piece is swept on its own
    // and gives its own body.
    NurbsCurve pieces = PolylineCurve({{0, 0, 0}, {1000, 0, 0}}, false);
    pieces.pieces.push_back(QuarterCircle(500).pieces[0]);
    const auto two = SweepAlongPath(Circle(100), pieces);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_TRUE(two[0].IsValidClosedSolid() && two[1].IsValidClosedSolid());
}

TEST(SolidTest, RoundPolylineRunsAreMitredAndTheirRepeatedPointsDropped) {
    // The kernel's own corner trimming takes seconds for a round profile;
    // mitred sections joined by ruled faces are exact and take no search.
    const double area = std::numbers::pi * 100 * 100;
    // The empty list stands for the stairs, built in the loop; the repeated corner and the 1e-9
    // step check that such points are dropped.
    const std::vector<std::pair<const char*, std::vector<RVPoint3D>>> runs = {
        {"an L", {{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}}},
        {"an L with its corner twice", {{0, 0, 0}, {1000, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}}},
        {"an L with a step of a thousandth of a micron", {{0, 0, 0}, {1000, 0, 0}, {1000, 1e-9, 0}, {1000, 1000, 0}}},
        {"a rise and a turn", {{0, 0, 0}, {1000, 0, 0}, {1000, 0, 1000}, {1000, 1000, 1000}}},
        {"stairs of nineteen corners", {}},
        {"a closed square", {{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}, {0, 1000, 0}, {0, 0, 0}}},
    };
    // Taken by value so that the stairs case can fill in its own copy.
    for (auto [what, points] : runs) {
        SCOPED_TRACE(what);
        if (points.empty())
            for (int i = 0; i < 20; ++i) points.push_back({1000.0 * i, 1000.0 * (i % 2), 0});
        const NurbsCurve path = PolylineCurve(points, false);
        double length = 0;
        // Repeated points add nothing and the tiny step only 1e-9, so those runs expect the plain
        // L's volume.
        for (size_t i = 1; i < points.size(); ++i)
            length +=
                std::hypot(points[i].x - points[i - 1].x, points[i].y - points[i - 1].y, points[i].z - points[i - 1].z);
        const auto bodies = SweepAlongPath(Circle(200), path);
        ASSERT_EQ(bodies.size(), 1u);
        EXPECT_TRUE(bodies[0].IsValidClosedSolid());
        // A mitre cuts off as much as it adds: the centre line's length.
        EXPECT_NEAR(bodies[0].Volume() / (area * length), 1, 1e-6);
    }
    // A hollow one too: every boundary lofted, the end faces sewn on.
    Profile ring = Circle(200);
    // A hole of radius 98 leaves a wall of 2; 396π of area along the L's 2000 gives the expected
    // volume.
    ring.holes.push_back(OvalCurve({98, -98, -98, 98}));
    const auto hollow = SweepAlongPath(ring, PolylineCurve({{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}}, false));
    ASSERT_TRUE(hollow[0].IsValidClosedSolid());
    EXPECT_NEAR(hollow[0].Volume() / (std::numbers::pi * (100 * 100 - 98 * 98) * 2000), 1, 1e-6);
}

TEST(SolidTest, CornersTooSharpForTheirStretchesEndOneSolidAndStartTheNext) {
    // Turning back, or turning on a stretch shorter than the mitre reaches,
    // a run ends square at the corner and the next starts square: each is a
    // prism, so the body's volume is the sum of theirs.
    const double area = 200 * 100;
    // Turning back from (1000, 0) to (0, 300) nearly reverses the run, the zigzag does so at every
    // corner, and the kink's stretch of 10 is far shorter than the profile is wide.
    const std::vector<std::pair<const char*, std::vector<RVPoint3D>>> runs = {
        {"turning back", {{0, 0, 0}, {1000, 0, 0}, {0, 300, 0}}},
        {"a zigzag", {{0, 0, 0}, {1000, 0, 0}, {0, 150, 0}, {1000, 300, 0}, {0, 450, 0}, {1000, 600, 0}}},
        {"a kink of 10 between two long stretches", {{0, 0, 0}, {1000, 0, 0}, {1000, 10, 0}, {2000, 10, 0}}},
    };
    for (const auto& [what, points] : runs) {
        SCOPED_TRACE(what);
        double length = 0;
        for (size_t i = 1; i < points.size(); ++i)
            length += std::hypot(points[i].x - points[i - 1].x, points[i].y - points[i - 1].y);
        const auto bodies = SweepAlongPath(Rectangle(200, 100), PolylineCurve(points, false));
        ASSERT_EQ(bodies.size(), 1u);
        EXPECT_TRUE(bodies[0].IsValidClosedSolid());
        // The pieces are prisms with flat faces only, so their summed volume is held to 1e-9.
        EXPECT_NEAR(bodies[0].Volume() / (area * length), 1, 1e-9);
    }
}

TEST(SolidTest, HoleReachingTheOutlineOpensTheProfile) {
    // A tray without cover: the cut runs from the inside bottom out through
    // the top, so the body is a U.
    Profile tray = Rectangle(300, 100);
    // The hole's top at 50 meets the outline's top edge, while its bottom at -45 and sides at ±145
    // leave a floor and walls 5 thick: the area is 30000 - 27550 = 2450.
    tray.holes.push_back(RectangleCurve({50, -145, -45, 145}));
    const auto straight = SweepAlongPath(tray, PolylineCurve({{0, 0, 0}, {1000, 0, 0}}, false));
    ASSERT_TRUE(straight[0].IsValidClosedSolid());
    EXPECT_NEAR(straight[0].Volume(), (300 * 100 - 290 * 95) * 1000.0, 1e-2);
    // The opening leaves the box unchanged: the walls still reach the outline's full width and
    // height.
    ExpectBox(straight[0].Bounds(), {0, -150, -50}, {1000, 150, 50});

    const auto bent = SweepAlongPath(tray, PolylineCurve({{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}}, false));
    ASSERT_TRUE(bent[0].IsValidClosedSolid());
    // The same area along 2000 of centre line, 4.9e6, held to within 1.
    EXPECT_NEAR(bent[0].Volume(), (300 * 100 - 290 * 95) * 2000.0, 1.0);
}

TEST(SolidTest, UnsweepableInputGivesEmptyBodies) {
    // An empty profile, an outline that does not close and a run of zero length each still give a
    // list whose first body is empty.
    EXPECT_TRUE(SweepAlongPath(Profile{}, PolylineCurve({{0, 0, 0}, {1, 0, 0}}, false))[0].Empty());
    const Profile open{PolylineCurve({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, false), {}};
    EXPECT_TRUE(SweepAlongPath(open, PolylineCurve({{0, 0, 0}, {1, 0, 0}}, false))[0].Empty());
    EXPECT_TRUE(SweepAlongPath(Rectangle(10, 10), PolylineCurve({{5, 5, 5}, {5, 5, 5}}, false))[0].Empty());
    // A default Solid is not a valid closed solid and has empty bounds.
    EXPECT_FALSE(Solid().IsValidClosedSolid());
    EXPECT_TRUE(Solid().Bounds().Empty());
}

TEST(SolidTest, ExtrusionAndTransform) {
    // The two heights bound the body in z, from -40 up to 10, so it is 50 deep: 200 × 100 × 50 =
    // 1.0e6.
    const Solid box = Extrude(Rectangle(200, 100), 10, -40);
    EXPECT_TRUE(box.IsValidClosedSolid());
    EXPECT_NEAR(box.Volume(), 200 * 100 * 50.0, 1e-6);
    ExpectBox(box.Bounds(), {-100, -50, -40}, {100, 50, 10});

    RVTransformMatrix turn;  // a quarter turn about z, then up by 1000
    turn.row1 = {0, 1, 0};
    turn.row2 = {-1, 0, 0};
    turn.offset = {0, 0, 1000};
    const Solid moved = box.Transformed(turn);
    EXPECT_NEAR(moved.Volume(), box.Volume(), 1e-6);
    // The 200 by 100 footprint turns to 100 by 200, and the z range moves up by 1000, from -40..10
    // to 960..1010.
    ExpectBox(moved.Bounds(), {-50, -100, 960}, {50, 100, 1010});

    RVTransformMatrix stretch;
    // Only the first row changes, doubling x, so the volume doubles; extruding between equal
    // heights gives an empty body.
    stretch.row1 = {2, 0, 0};
    EXPECT_NEAR(box.Transformed(stretch).Volume(), 2 * box.Volume(), 1e-3);
    EXPECT_TRUE(Extrude(Rectangle(10, 10), 5, 5).Empty());
}

TEST(SolidTest, PlacingABodyGivesWhatTransformingItGivesForEveryKindOfMatrix) {
    const Solid box = Extrude(Rectangle(200, 100), 10, -40);
    RVTransformMatrix turn;  // a quarter turn about z, then up by 1000
    turn.row1 = {0, 1, 0};
    turn.row2 = {-1, 0, 0};
    turn.offset = {0, 0, 1000};
    RVTransformMatrix mirror;  // x to -x, as a mirrored placement sets it
    mirror.row1 = {-1, 0, 0};
    mirror.offset = {500, 0, 0};
    RVTransformMatrix stretch;
    stretch.row1 = {2, 0, 0};
    // A mirror reverses handedness, so for it above all the placed body must still come out a
    // valid closed solid.
    for (const RVTransformMatrix& matrix : {turn, mirror, stretch}) {
        const Solid placed = box.Placed(matrix);
        const Solid transformed = box.Transformed(matrix);
        ASSERT_FALSE(placed.Empty());
        EXPECT_NEAR(placed.Volume(), transformed.Volume(), 1e-3);
        ExpectBox(placed.Bounds(), transformed.Bounds().min, transformed.Bounds().max);
        EXPECT_TRUE(placed.IsValidClosedSolid());
    }
}

TEST(SolidTest, RuledLoftBetweenTwoRectanglesIsAPrismatoid) {
    RVTransformMatrix end;
    end.offset = {0, 0, 600};
    // A 400 × 200 rectangle at z = 0 and a 100 × 100 square raised to z = 600.
    const NurbsCurve a = RectangleCurve({100, -200, -100, 200});
    const NurbsCurve b = Transformed(RectangleCurve({50, -50, -50, 50}), end);
    const Solid loft = Loft({a, b}, true);
    // The rule gives 100 × (80000 + 150000 + 10000) = 2.4e7.
    ASSERT_TRUE(loft.IsValidClosedSolid());
    // Prismatoid: h / 6 (A1 + 4 Am + A2), the middle section 250 x 150.
    EXPECT_NEAR(loft.Volume(), 600.0 / 6 * (400 * 200 + 4 * 250 * 150 + 100 * 100), 1e-2);
    ExpectBox(loft.Bounds(), {-200, -100, 0}, {200, 100, 600});
    // A single section gives an empty body.
    EXPECT_TRUE(Loft({a}, true).Empty());
}

TEST(SolidTest, StepAndStlFilesHoldTheSolids) {
    TempFolder folder;
    const Solid box = Extrude(Rectangle(200, 100), 0, 1000);
    const Solid bend = SweepAlongPath(Circle(200), QuarterCircle(500))[0];
    std::string error;
    // The empty Solid in the middle is left out of the file, so two bodies read back, in the order
    // written.
    ASSERT_TRUE(WriteStep({box, Solid(), bend}, folder.path() / "model.step", error)) << error;
    const auto read = ReadStep(folder.path() / "model.step");
    ASSERT_EQ(read.size(), 2u);
    // The box's flat faces round-trip to one part in 1e9, the curved bend to one in 1e6.
    EXPECT_NEAR(read[0].Volume(), box.Volume(), box.Volume() * 1e-9);
    EXPECT_NEAR(read[1].Volume(), bend.Volume(), bend.Volume() * 1e-6);

    ASSERT_TRUE(WriteStl({box, bend}, folder.path() / "model.stl", error)) << error;
    // STL holds triangles only, so the bend's volume is approximated and 1% is allowed.
    EXPECT_NEAR(StlVolume(folder.path() / "model.stl") / (box.Volume() + bend.Volume()), 1, 0.01);
    // No file with the .writing suffix is left once the write succeeds.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "model.stl.writing"));

    // A list holding only an empty body is refused and no file is created.
    EXPECT_FALSE(WriteStl({Solid()}, folder.path() / "empty.stl", error));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "empty.stl"));
    // Writing into a folder that does not exist fails, and reading a file that does not exist
    // gives no bodies.
    EXPECT_FALSE(WriteStep({box}, folder.path() / "missing" / "model.step", error));
    EXPECT_TRUE(ReadStep(folder.path() / "nothing.step").empty());
}

}  // namespace

namespace {

// Ring(200, 1) has an outer radius of 100 and a hole of radius 99.
Profile Ring(double diameter, double wall) {
    Profile ring = Circle(diameter);
    const double r = diameter / 2 - wall;
    ring.holes.push_back(OvalCurve({r, -r, -r, r}));
    return ring;
}

// Unit weights and clamped knots: n points get n + 2 knots 0, 0, 1, …, n - 1, n - 1, so two points
// give {0, 0, 1, 1} and a straight line from the first to the last.
NurbsCurve Polyline(std::vector<RVPoint3D> points) {
    NurbsPiece piece;
    piece.degree = 1;
    piece.vertices = std::move(points);
    piece.weights.assign(piece.vertices.size(), 1.0);
    piece.knots.push_back(0);
    for (size_t i = 0; i < piece.vertices.size(); ++i) piece.knots.push_back(static_cast<double>(i));
    piece.knots.push_back(static_cast<double>(piece.vertices.size() - 1));
    return {{piece}};
}

// The quarter circle of the radius about `centre`, from along `u` to along
// `v` (unit vectors at right angles).
NurbsCurve QuarterArc(const RVPoint3D& centre, const RVVector3D& u, const RVVector3D& v, double radius) {
    // Maps a along u and b along v, scaled by the radius, to a point about the centre.
    const auto at = [&](double a, double b) {
        return RVPoint3D{centre.x + radius * (a * u.x + b * v.x), centre.y + radius * (a * u.y + b * v.y),
                         centre.z + radius * (a * u.z + b * v.z)};
    };
    NurbsPiece piece;
    piece.degree = 2;
    // Control points at the start, at the corner u + v and at the end; the middle weight 1/√2
    // makes the arc exact.
    piece.vertices = {at(1, 0), at(1, 1), at(0, 1)};
    piece.weights = {1, 1 / std::sqrt(2.0), 1};
    piece.knots = {0, 0, 0, 1, 1, 1};
    return {{piece}};
}

// SCOPED_TRACE shows the name when a check on the body fails.
struct BoxCase {
    const char* name;
    Solid solid;
};

}  // namespace

TEST(SolidTest, BoundsEqualTheOptimisersBoxForEveryShapeOfBody) {
    // Cosine and sine of 30°, for the runs turned in plan and the elbow in a slanted plane.
    const double c = std::cos(std::numbers::pi / 6), s = std::sin(std::numbers::pi / 6);
    // The open tray of the earlier test, written out: its hole's top reaches the outline.
    const Profile tray{RectangleCurve({50, -150, -50, 150}), {RectangleCurve({50, -145, -45, 145})}};
    // Straight, hollow, sloped, turned, mitred and curved bodies in level, vertical and slanted
    // planes, from sweeps, an extrusion and a loft.
    std::vector<BoxCase> cases = {
        {"rectangle, level along x", SweepAlongPath(Rectangle(300, 200), Polyline({{0, 0, 0}, {2000, 0, 0}}))[0]},
        {"hollow round, level along x", SweepAlongPath(Ring(200, 1), Polyline({{0, 0, 0}, {2000, 0, 0}}))[0]},
        {"hollow round, turned in plan",
         SweepAlongPath(Ring(200, 1), Polyline({{0, 0, 0}, {2000 * c, 2000 * s, 0}}))[0]},
        {"round, sloped", SweepAlongPath(Circle(250), Polyline({{0, 0, 0}, {1500, 300, 400}}))[0]},
        {"rectangle, sloped and turned",
         SweepAlongPath(Rectangle(300, 200), Polyline({{0, 0, 0}, {800, 900, -300}}))[0]},
        {"open tray, mitred corner", SweepAlongPath(tray, Polyline({{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}}))[0]},
        {"round, vertical", SweepAlongPath(Circle(200), Polyline({{0, 0, 0}, {0, 0, 1200}}))[0]},
        {"hollow round elbow, level",
         SweepAlongPath(Ring(200, 1), QuarterArc({2000, 500, 0}, {0, -1, 0}, {1, 0, 0}, 500))[0]},
        {"rectangle elbow, in a vertical plane",
         SweepAlongPath(Rectangle(300, 200), QuarterArc({0, 0, 600}, {0, 0, -1}, {1, 0, 0}, 600))[0]},
        {"round elbow, in a slanted plane",
         SweepAlongPath(Circle(160), QuarterArc({0, 0, 0}, {c, s, 0}, {0, 0, 1}, 400))[0]},
        {"extruded ring", Extrude(Ring(300, 20), -50, 250)},
        {"ruled loft, circle to rectangle",
         Loft({Transformed(OvalCurve({100, -100, -100, 100}), ProfileFrame({0, 0, 0}, {1, 0, 0})),
               Transformed(RectangleCurve({75, -150, -75, 150}), ProfileFrame({600, 0, 100}, {1, 0, 0}))},
              true)},
    };
    for (const BoxCase& shape : cases) {
        SCOPED_TRACE(shape.name);
        ASSERT_FALSE(shape.solid.Empty());
        // Bounds must agree with ExactBounds at both corners, coordinate by coordinate, to 1e-4,
        // for curved bodies as well as flat ones.
        const Box3D fast = shape.solid.Bounds(), exact = shape.solid.ExactBounds();
        for (const auto& [a, b] : {std::pair{fast.min, exact.min}, std::pair{fast.max, exact.max}}) {
            EXPECT_NEAR(a.x, b.x, 1e-4);
            EXPECT_NEAR(a.y, b.y, 1e-4);
            EXPECT_NEAR(a.z, b.z, 1e-4);
        }
    }
}
