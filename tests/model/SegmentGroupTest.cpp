/*
 * Tests for cutting a run into pieces no longer than a material length, and for the segment group
 * objects that hold those pieces. The free-function tests call SplitRunByLength and PathOfLength
 * on straight and bent paths and compare the rounded piece lengths and vertices. The fixture tests
 * draw a 400 x 200 ducting segment group through ComponentDrawingFixture. They then check its
 * parametric members after a regeneration, and the path left by ExtendEnd and SetLength. Every
 * call that changes the group is made inside a StandIn::HostCall scope.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ComponentDrawingFixture.h"
#include "core/records/SharedParams.h"
#include "model/components/ComponentDrawing.h"
#include "model/components/RVMEPSegmentGroupObj.h"
#include "model/components/RunPieces.h"
#include "rvfc/RVParametricObj.h"
#include "settings/DuctSettings.h"
#include "ui/dialogs/CRealDialog.h"

using namespace Norvaskel;
using RVFC::RVObjects::RVMEPSegmentGroupObj;

namespace {

// Rounds each piece's length to six decimals, so that sums such as 4499.9999999 compare equal to
// the exact numbers in EXPECT_EQ.
std::vector<double> Lengths(const std::vector<RVPolygon3D>& pieces) {
    std::vector<double> out;
    for (const RVPolygon3D& piece : pieces) out.push_back(std::round(PathLength(piece) * 1e6) / 1e6);
    return out;
}

TEST(RunPiecesTest, RunsAreCutAtTheMaterialsLengthAndTheRestShared) {
    struct Case {
        double length;
        double maxLength;
        std::vector<double> pieces;
    };
    // Worked cases: 15000 by 6000 keeps one full 6000 piece and shares the remaining 9000 as 4500
    // + 4500; 12050 shares its 6050 rest as 3025 + 3025; 5000 fits in one piece; a maximum of zero
    // or below leaves the run whole.
    for (const Case& c : {Case{15000, 6000, {6000, 4500, 4500}}, Case{12000, 6000, {12000}},
                          Case{12050, 6000, {6000, 3025, 3025}}, Case{9000, 6000, {4500, 4500}},
                          Case{5000, 6000, {5000}}, Case{15000, 0, {15000}}, Case{15000, -6000, {15000}}}) {
        const RVPolygon3D run{{{0, 0, 0}, {c.length, 0, 0}}, false};
        EXPECT_EQ(Lengths(SplitRunByLength(run, c.maxLength)), c.pieces) << c.length << " by " << c.maxLength;
    }
}

TEST(RunPiecesTest, PiecesOfABentRunFollowItsBendAndNeverRunBackwards) {
    // 8000 east, then 7000 north: the chord is shorter than the length.
    const RVPolygon3D run{{{0, 0, 0}, {8000, 0, 0}, {8000, 7000, 0}}, false};
    // The path measures 8000 + 7000 = 15000, so it cuts like the straight 15000 case.
    const std::vector<RVPolygon3D> pieces = SplitRunByLength(run, 6000);
    ASSERT_EQ(Lengths(pieces), (std::vector<double>{6000, 4500, 4500}));
    // The second piece covers 6000 to 10500 along the path, so it contains the corner at 8000 as
    // its middle vertex.
    EXPECT_EQ(pieces[1].vertices.size(), 3u) << "the corner stays in the piece that passes it";
    EXPECT_EQ(pieces[1].vertices[1], (RVPoint3D{8000, 0, 0}));
    EXPECT_EQ(pieces.back().vertices.back(), run.vertices.back());
    // Consecutive pieces share their joining point, so the pieces leave no gap and no overlap
    // along the path.
    for (size_t i = 1; i < pieces.size(); ++i) EXPECT_EQ(pieces[i].vertices.front(), pieces[i - 1].vertices.back());

    // At 10000 the first 8000 leg is kept and the second leg is cut to 2000; at 16000 the last leg
    // is lengthened in its own direction to 8000.
    const RVPolygon3D shorter = PathOfLength(run, 10000);
    EXPECT_EQ(shorter.vertices, (std::vector<RVPoint3D>{{0, 0, 0}, {8000, 0, 0}, {8000, 2000, 0}}));
    const RVPolygon3D longer = PathOfLength(run, 16000);
    EXPECT_EQ(longer.vertices, (std::vector<RVPoint3D>{{0, 0, 0}, {8000, 0, 0}, {8000, 8000, 0}}));
}

// Draws segment groups and lists their pieces through the drawing fixture.
class SegmentGroupTest : public ComponentDrawingFixture {
protected:
    // Draws a ducting segment group of nominal 400 x 200 along the given points.
    RVHandle Group(std::vector<RVPoint3D> points) {
        return Run(Discipline::kDucting, std::move(points), "400", "200", ComponentType::kSegmentGroup);
    }
    // The parametric objects inside the group are its pieces.
    std::vector<RVHandle> Segments(RVHandle group) { return Members(group, RVObjectType::kParametric); }
    // Asks as the Object Info pane does, in the number dialog.
    const RVFC::RVUI::DialogNumberQuestion numberDialog{};
};

// Segmentise must be saved before the group is drawn, because the pieces are made when it is
// drawn.
TEST_F(SegmentGroupTest, AGroupPlacesItsPiecesInsideItselfOnceHoweverOftenItIsRegenerated) {
    DuctSettings settings;
    settings.Segmentise = true;
    settings.Save();
    const RVHandle group = Group({{0, 0, 0}, {15000, 0, 0}});
    ASSERT_EQ(Segments(group).size(), 3u);
    {
        StandIn::HostCall call(engine.Parametrics());
        // A regeneration must not add a second set of pieces: the count stays 3, not 6.
        sdk.ResetObject(group);
    }
    const std::vector<RVHandle> segments = Segments(group);
    ASSERT_EQ(segments.size(), 3u);
    double volume = 0;
    for (RVHandle segment : segments) {
        // Each piece carries component type "1".
        EXPECT_EQ(RVFC::RVObjects::RVParametricObj(segment).Get(SharedParam::kComponentType), TXString("1"));
        volume += Volume(segment);
    }
    // The pieces' wall volumes add up to the whole run: (400 x 200 - 398 x 198) x 15000 = 1196 x
    // 15000 = 17,940,000.
    EXPECT_NEAR(volume, (400.0 * 200 - 398.0 * 198) * 15000, 1e-2);
}

// With the default settings the bent path gets no cuts, so its single piece keeps the corner.
TEST_F(SegmentGroupTest, WithoutSegmentisingOneSegmentKeepsEveryVertex) {
    const RVHandle group = Group({{0, 0, 0}, {8000, 0, 0}, {8000, 7000, 0}});
    const std::vector<RVHandle> segments = Segments(group);
    ASSERT_EQ(segments.size(), 1u);
    RVPolygon3D path;
    RVMEPComponentObj(segments[0]).GetPath3D(path, false);
    EXPECT_EQ(path.vertices.size(), 3u);
}

TEST_F(SegmentGroupTest, ExtendEndRefusesToMakeTheRunVanishOrTurnRound) {
    struct Case {
        double distance;
        bool atEnd;
        bool done;
        double length;
    };
    // At the start a negative distance lengthens (1000 + 200 = 1200) and +1000 would leave length
    // 0, so it is refused. At the end -1000 is refused the same way, while -999 leaves 1 and
    // succeeds. A refused call leaves the 1000 path unchanged.
    for (const Case& c : {Case{-200, false, true, 1200}, Case{1000, false, false, 1000}, Case{-1000, true, false, 1000},
                          Case{-999, true, true, 1}}) {
        // Each case draws a fresh group, so the cases do not affect one another.
        const RVHandle group = Group({{0, 0, 0}, {1000, 0, 0}});
        StandIn::HostCall call(engine.Parametrics());
        RVMEPSegmentGroupObj wrapper(group);
        EXPECT_EQ(wrapper.ExtendEnd(c.distance, c.atEnd), c.done) << c.distance;
        RVPolygon3D path;
        RVMEPSegmentGroupObj(group).GetPath3D(path, true);
        EXPECT_NEAR(PathLength(path), c.length, 1e-6) << c.distance;
    }
}

TEST_F(SegmentGroupTest, SetLengthKeepsTheBendsAndAsksForALengthFirst) {
    const RVHandle group = Group({{0, 0, 0}, {8000, 0, 0}, {8000, 7000, 0}});
    {
        StandIn::HostCall call(engine.Parametrics());
        // With a length of 0 the method asks for one; the unanswered question leaves the path at
        // 15000.
        RVMEPSegmentGroupObj(group).SetLength(0, numberDialog);  // no script: the question is cancelled
    }
    RVPolygon3D path;
    RVMEPSegmentGroupObj(group).GetPath3D(path, true);
    EXPECT_NEAR(PathLength(path), 15000, 1e-6);
    {
        StandIn::HostCall call(engine.Parametrics());
        RVMEPSegmentGroupObj(group).SetLength(10000, numberDialog);
    }
    RVMEPSegmentGroupObj(group).GetPath3D(path, true);
    // The corner survives and only the last leg shrinks: 10000 - 8000 leaves 2000 along y.
    ASSERT_EQ(path.vertices.size(), 3u);
    EXPECT_NEAR(path.vertices[2].y, 2000, 1e-6);
    // The group's stored length parameter follows the new path.
    EXPECT_NEAR(RVFC::RVObjects::RVParametricObj(group).Get(SharedParam::kLength), 10000, 1e-6);
}

TEST_F(SegmentGroupTest, SetLengthTakesTheLengthFromTheQuestionItIsHanded) {
    const RVHandle group = Group({{0, 0, 0}, {8000, 0, 0}, {8000, 7000, 0}});
    // The script answers item 3 of the number dialog with 10000 and confirms.
    engine.Dialogs().Script(StandIn::DialogScript().SetReal(3, 10000).OK());
    {
        StandIn::HostCall call(engine.Parametrics());
        RVMEPSegmentGroupObj(group).SetLength(0, numberDialog);
    }
    RVPolygon3D path;
    RVMEPSegmentGroupObj(group).GetPath3D(path, true);
    EXPECT_NEAR(PathLength(path), 10000, 1e-6);
    // The number field was shown holding kDrawTolerance.
    EXPECT_EQ(engine.Dialogs().LastRun()->shown.Find(3)->real, kDrawTolerance);
}

}  // namespace
