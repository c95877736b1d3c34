/*
 * Checks the pure geometry and text functions behind circuit drawing against tables of expected
 * results, with no document involved. The tables cover how members are linked into wires, how each
 * wire's vertices follow the circuit type, and where tick marks sit and how they turn. They also
 * cover where a tag is anchored for each alignment code and how its text is composed. Each case
 * feeds points or codes in and compares the returned plan, polyline, anchor, placement or string.
 */
#include <gtest/gtest.h>

#include <vector>

#include "model/circuits/CircuitTags.h"
#include "model/circuits/CircuitWires.h"

using namespace Norvaskel;

namespace {

using Links = std::vector<CircuitWireLink>;

// Builds a polyline with an arc radius of 0 at every vertex from bare points, as input for
// PlaceTickMarks.
RVPolyline2D Corners(std::initializer_list<RVPoint2D> points) {
    RVPolyline2D line;
    for (const RVPoint2D& p : points) line.vertices.push_back({p, 0});
    return line;
}

}  // namespace

// Each link is a pair of device indices. Without hubs the chain starts at the device farthest from
// the origin and each time goes on to the nearest unlinked device: points 20, 30, 10 start at
// index 1 (30), go to 0 (20), then to 2 (10). With hubs each non-hub device is linked to its
// nearest hub.
TEST(CircuitWiresTest, ChainsRunFromTheFarthestDeviceAndHubsTakeEveryOtherDevice) {
    const struct {
        const char* what;
        std::vector<RVPoint3D> points;
        std::vector<bool> hubs;
        Links links;
        bool hubLayout;
    } cases[] = {
        {"one device", {{10, 0, 0}}, {false}, {}, false},
        {"no device", {}, {}, {}, false},
        {"two devices, the farther listed second", {{10, 0, 0}, {100, 0, 0}}, {false, false}, {{1, 0}}, false},
        {"two devices, the farther listed first", {{100, 0, 0}, {10, 0, 0}}, {false, false}, {{0, 1}}, false},
        {"a row is walked back to the origin",
         {{20, 0, 0}, {30, 0, 0}, {10, 0, 0}},
         {false, false, false},
         {{1, 0}, {0, 2}},
         false},
        // All three as far from the origin: the device order stands, and the
        // last goes to its nearest.
        {"equal distances keep the device order",
         {{10, 0, 0}, {0, 10, 0}, {-10, 0, 0}},
         {false, false, false},
         {{2, 1}, {1, 0}},
         false},
        {"a device twice gives a wire of no length", {{5, 5, 0}, {5, 5, 0}}, {false, false}, {{1, 0}}, false},
        {"one junction box and three devices",
         {{0, 100, 0}, {50, 50, 0}, {100, 0, 0}, {200, 200, 0}},
         {false, true, false, false},
         {{0, 1}, {2, 1}, {3, 1}},
         true},
        {"each device goes to the nearer hub, the first on a tie",
         {{0, 0, 0}, {-10, 0, 0}, {10, 0, 0}, {30, 0, 0}},
         {false, true, true, false},
         {{0, 1}, {3, 2}},
         true},
        {"a device twice goes twice to its hub",
         {{5, 5, 0}, {5, 5, 0}, {0, 0, 0}},
         {false, false, true},
         {{0, 2}, {1, 2}},
         true},
        {"hubs alone are not wired", {{0, 0, 0}, {10, 0, 0}}, {true, true}, {}, true},
        {"a hub list of another length draws nothing", {{0, 0, 0}, {10, 0, 0}}, {true}, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The hub list must have one entry per point; the cases with no links include a length
        // mismatch and hubs alone.
        const CircuitWirePlan plan = PlanCircuitWires(c.points, c.hubs);
        EXPECT_EQ(plan.links, c.links);
        // hubLayout is only compared when the plan has links, so the cases that draw nothing leave
        // it unchecked.
        if (!c.links.empty()) {
            EXPECT_EQ(plan.hubLayout, c.hubLayout);
        }
    }
}

// Type 1 keeps the middle vertex on the line and type 2 puts the corner at (start.x, end.y). Types
// 3 and 0 bow the middle vertex a quarter of the length sideways with arc radius 200 in these
// 100-long cases: (50, 25) when the reference lies left of the line. Any other type returns no
// vertices.
TEST(CircuitWiresTest, WiresAreShapedByTheCircuitType) {
    const struct {
        const char* what;
        int32_t type;
        RVPoint2D start, end, reference;
        std::vector<RVPolyVertex2D> vertices;
    } cases[] = {
        {"straight: the middle stays on the line",
         1,
         {0, 0},
         {100, 0},
         {50, 30},
         {{{0, 0}, 0}, {{50, 0}, 0}, {{100, 0}, 0}}},
        {"squared: the corner below or above the start",
         2,
         {0, 0},
         {100, 50},
         {0, 0},
         {{{0, 0}, 0}, {{0, 50}, 0}, {{100, 50}, 0}}},
        {"curved: bows a quarter of its length towards the reference",
         3,
         {0, 0},
         {100, 0},
         {50, 30},
         {{{0, 0}, 0}, {{50, 25}, 200}, {{100, 0}, 0}}},
        {"curved: a reference on the right bows it right",
         3,
         {0, 0},
         {100, 0},
         {50, -30},
         {{{0, 0}, 0}, {{50, -25}, 200}, {{100, 0}, 0}}},
        {"curved: a reference on the line bows it left",
         3,
         {0, 0},
         {0, 100},
         {0, 50},
         {{{0, 0}, 0}, {{-25, 50}, 200}, {{0, 100}, 0}}},
        {"hidden wires are drawn curved", 0, {0, 0}, {100, 0}, {50, 30}, {{{0, 0}, 0}, {{50, 25}, 200}, {{100, 0}, 0}}},
        {"a wire of no length has every vertex on its point",
         3,
         {5, 5},
         {5, 5},
         {5, 5},
         {{{5, 5}, 0}, {{5, 5}, 0}, {{5, 5}, 0}}},
        {"another type draws nothing", 4, {0, 0}, {100, 0}, {50, 30}, {}},
        {"a negative type draws nothing", -1, {0, 0}, {100, 0}, {50, 30}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const RVPolyline2D wire = CircuitWireVertices(c.type, c.start, c.end, c.reference);
        // Every wire returned is open, whatever its type.
        EXPECT_FALSE(wire.closed);
        // Asserted so that the loop below never indexes past the returned vertices.
        ASSERT_EQ(wire.vertices.size(), c.vertices.size());
        for (size_t i = 0; i < c.vertices.size(); ++i) {
            EXPECT_NEAR(wire.vertices[i].point.x, c.vertices[i].point.x, 1e-9) << i;
            EXPECT_NEAR(wire.vertices[i].point.y, c.vertices[i].point.y, 1e-9) << i;
            EXPECT_DOUBLE_EQ(wire.vertices[i].arcRadius, c.vertices[i].arcRadius) << i;
        }
    }
}

// Each case runs in hub and chain layout. The mark sits on the middle vertex of a straight wire,
// halfway between the chord midpoint and the bow of a curve (50, 0) and (50, 25) giving (50,
// 12.5), and on the middle of a squared wire's longer leg, the second on a tie. Angles read the
// wire left to right, and only the chain layout turns straight down into 90.
TEST(CircuitWiresTest, TickMarksSitOnTheLongerLegOrTheCurveAndTurnAlongIt) {
    const struct {
        const char* what;
        int32_t type;
        RVPolyline2D wire;
        RVPoint2D place;
        double hubDegrees, chainDegrees;
    } cases[] = {
        {"straight: on the middle", 1, Corners({{0, 0}, {50, 0}, {100, 0}}), {50, 0}, 0, 0},
        {"curved: halfway from the chord to the bow", 3, Corners({{0, 0}, {50, 25}, {100, 0}}), {50, 12.5}, 0, 0},
        {"squared: the longer vertical leg running down",
         2,
         Corners({{0, 0}, {0, -100}, {10, -100}}),
         {0, -50},
         -90,
         90},
        {"squared: the longer vertical leg running up", 2, Corners({{0, 0}, {0, 100}, {10, 100}}), {0, 50}, 90, 90},
        {"squared: equal legs take the second", 2, Corners({{0, 0}, {0, 10}, {10, 10}}), {5, 10}, 0, 0},
        {"a wire drawn leftwards is read from the left", 1, Corners({{100, 100}, {50, 50}, {0, 0}}), {50, 50}, 45, 45},
        {"falling to the right turns clockwise", 1, Corners({{0, 100}, {50, 50}, {100, 0}}), {50, 50}, -45, -45},
        {"straight down is turned up only in a chain", 1, Corners({{0, 100}, {0, 50}, {0, 0}}), {0, 50}, -90, 90},
        {"a wire of no length sits on its point unturned", 3, Corners({{5, 5}, {5, 5}, {5, 5}}), {5, 5}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const bool hub : {true, false}) {
            RVPoint2D place;
            // Preset to 7 so that an angle the function never writes fails the check.
            double degrees = 7;
            ASSERT_TRUE(PlaceTickMarks(c.type, c.wire, hub, place, degrees));
            EXPECT_NEAR(place.x, c.place.x, 1e-9);
            EXPECT_NEAR(place.y, c.place.y, 1e-9);
            EXPECT_NEAR(degrees, hub ? c.hubDegrees : c.chainDegrees, 1e-9) << (hub ? "hub" : "chain");
        }
    }
    RVPoint2D place{1, 2};
    double degrees = 3;
    // A wire of two vertices is refused and the place passed in is left as it was.
    EXPECT_FALSE(PlaceTickMarks(1, Corners({{0, 0}, {10, 0}}), true, place, degrees));
    EXPECT_EQ(place, (RVPoint2D{1, 2}));
}

// With top 50 and bottom 10, the tens digit picks the row y (1 top 50, 2 middle 30, 3 bottom 10)
// and the units digit the column x (1 left 0, 2 centre 50, 3 right 100). Code 23 anchors at (100,
// 30). The last two fields follow the column (3, 2, 1) and the row (5, 3, 1). Any other code is
// invalid and gives 2, 3 with no point.
TEST(CircuitTagsTest, EachAlignmentCodeAnchorsTheTagOutsideTheBoundsOnItsSide) {
    const RVRect2D bounds{.top = 50, .left = 0, .bottom = 10, .right = 100};
    const struct {
        int32_t code;
        CircuitTagAnchor anchor;
    } cases[] = {
        {11, {true, {0, 50}, 3, 5}}, {12, {true, {50, 50}, 2, 5}}, {13, {true, {100, 50}, 1, 5}},
        {21, {true, {0, 30}, 3, 3}}, {22, {true, {50, 30}, 2, 3}}, {23, {true, {100, 30}, 1, 3}},
        {31, {true, {0, 10}, 3, 1}}, {32, {true, {50, 10}, 2, 1}}, {33, {true, {100, 10}, 1, 1}},
        {0, {false, {}, 2, 3}},      {10, {false, {}, 2, 3}},      {14, {false, {}, 2, 3}},
        {40, {false, {}, 2, 3}},     {-11, {false, {}, 2, 3}},     {-1, {false, {}, 2, 3}},
        {122, {false, {}, 2, 3}},
    };
    for (const auto& c : cases) EXPECT_EQ(CircuitTagAnchorOnBounds(c.code, bounds), c.anchor) << c.code;
}

// The text is prefix, circuit number, separator, then member index plus 1: circuit 3, member 11
// with "C" and "." reads C3.12. Default settings add nothing between the numbers, so 12 and member
// 9 read 1210.
TEST(CircuitTagsTest, ATagReadsPrefixCircuitSeparatorAndMemberFromOne) {
    ElectricalFamilyTypeSettings settings;
    settings.CircuitPrefix = "C";
    settings.CircuitSeparator = ".";
    EXPECT_EQ(CircuitTagText(settings, 3, 0), TXString("C3.1"));
    EXPECT_EQ(CircuitTagText(settings, 3, 11), TXString("C3.12"));
    EXPECT_EQ(CircuitTagText(ElectricalFamilyTypeSettings{}, 12, 9), TXString("1210"));
    EXPECT_EQ(CircuitTagText(ElectricalFamilyTypeSettings{}, -1, 0), TXString("-11"));
}
