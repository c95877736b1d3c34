/*
 * Tests walls made through the host SDK on a fresh Engine in each fixture, so no test sees
 * another's document. A wall is built from a line, a thickness and a height. It is measured by the
 * volume of its solid and by its 3D bounds. Objects are inserted at an offset along its line,
 * which adds a copy as a member of the wall and cuts the copy's volume out as an opening. Saving
 * and reopening, undo, and refused insertions are each checked against the volumes and the
 * document dump.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "DocumentChecks.h"
#include "Engine.h"
#include "HostSDK.h"
#include "geometry/Solid.h"

using namespace StandIn;

namespace walls_test {

// Runs 4000 along x from the origin, 200 thick and 2500 high, so its whole volume is 4000 * 200 *
// 2500 = 2e9. Insertion offsets between 0 and 4000 lie on its line.
constexpr RVWallGeometry kWall{{0, 0}, {4000, 0}, 200, 2500};

class WallsTest : public ::testing::Test {
protected:
    Document& doc() { return engine.GetDocument(); }
    // Resolves the handle to the engine's own object and measures the solid the engine builds for
    // it, openings included.
    double Volume(RVHandle h) { return engine.Solids().Of(doc(), engine.Resolve(h)).Volume(); }
    RVBox3D Bounds(RVHandle h) {
        RVBox3D box;
        // EXPECT rather than ASSERT because the helper returns a value. On failure the test goes
        // on with a default box and fails on its coordinates.
        EXPECT_TRUE(sdk.GetObjectBounds3D(h, box));
        return box;
    }
    // A block w x d x h centred on its own origin.
    RVHandle Block(double w, double d, double h) {
        // The four values are half of d and half of w either side of the origin, so the outline is
        // centred. Extruding it from -h/2 to h/2 centres the block in z as well. Only the
        // extrusion is returned, and the outline is deleted after use.
        const RVHandle outline = sdk.CreateRectangle({d / 2, -w / 2, -d / 2, w / 2});
        const RVHandle block = sdk.CreateExtrusion(outline, -h / 2, h / 2);
        sdk.DeleteObject(outline, 0);
        return block;
    }
    // Walks the member list to its end and returns nullptr for a container with no members. The
    // tests take the result as the object the latest insertion added.
    RVHandle LastMember(RVHandle container) {
        RVHandle last = nullptr;
        for (RVHandle m = sdk.GetFirstMemberObject(container); m; m = sdk.GetNextObject(m)) last = m;
        return last;
    }

    Engine engine;
    // Bound from engine, which is declared above it and so is built first. Swapping the two
    // members would bind the reference to an unbuilt engine.
    HostSDK& sdk = engine.SDK();
};

// The layer stands at 3000 and the wall runs along y at x = 1000, 300 thick. Its bounds are x 1000
// +/- 150 = 850..1150 and z 3000..3000 + 2700 = 5700. Across a save the wall is found again
// through its internal index, because a new handle comes back after reopening.
TEST_F(WallsTest, AWallIsABoxAlongItsLineOnItsLayersElevationAndIsKeptBySaving) {
    ASSERT_TRUE(sdk.SetLayerElevation(sdk.GetActiveLayer(), 3000));
    const RVHandle wall = sdk.CreateWall({{1000, 1000}, {1000, 4000}, 300, 2700});
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(sdk.GetObjectTypeCode(wall), RVObjectType::kWall);
    EXPECT_NEAR(Volume(wall), 3000.0 * 300 * 2700, 1e-3);
    const RVBox3D box = Bounds(wall);
    EXPECT_NEAR(box.min.x, 850, 1e-6);
    EXPECT_NEAR(box.max.x, 1150, 1e-6);
    EXPECT_NEAR(box.min.y, 1000, 1e-6);
    EXPECT_NEAR(box.max.y, 4000, 1e-6);
    EXPECT_NEAR(box.min.z, 3000, 1e-6);
    EXPECT_NEAR(box.max.z, 5700, 1e-6);
    EXPECT_DOUBLE_EQ(sdk.GetWallFoot(wall), 3000);

    const int32_t index = sdk.GetObjectInternalIndex(wall);
    ASSERT_TRUE(SaveAndReopen(engine));
    const RVHandle reopened = sdk.GetObjectByInternalIndex(index);
    RVWallGeometry geometry;
    ASSERT_TRUE(sdk.GetWallGeometry(reopened, geometry));
    EXPECT_DOUBLE_EQ(geometry.start.y, 1000);
    EXPECT_DOUBLE_EQ(geometry.end.y, 4000);
    EXPECT_DOUBLE_EQ(geometry.thickness, 300);
    EXPECT_DOUBLE_EQ(geometry.height, 2700);
    EXPECT_DOUBLE_EQ(sdk.GetWallFoot(reopened), 3000);
    // A layer handle is not a wall, so asking it for wall geometry fails.
    EXPECT_FALSE(sdk.GetWallGeometry(sdk.GetActiveLayer(), geometry));
}

// In order the cases are zero length, a length of 1e-4, zero thickness, negative height, a NaN
// coordinate and a NaN thickness. The last check shows none of them left an object on the layer.
TEST_F(WallsTest, NoWallIsMadeOfADegenerateLineOrSize) {
    const double nan = std::nan("");
    const RVWallGeometry cases[] = {
        {{0, 0}, {0, 0}, 200, 2500},  {{0, 0}, {1e-4, 0}, 200, 2500},   {{0, 0}, {1000, 0}, 0, 2500},
        {{0, 0}, {1000, 0}, 200, -1}, {{nan, 0}, {1000, 0}, 200, 2500}, {{0, 0}, {1000, 0}, nan, 2500},
    };
    for (const RVWallGeometry& geometry : cases) EXPECT_EQ(sdk.CreateWall(geometry), nullptr);
    EXPECT_EQ(sdk.GetFirstMemberObject(sdk.GetActiveLayer()), nullptr);
}

// The flush block is 400 along the line, 200 across and 300 high. At offset 1000 and elevation
// 1200 its copy spans x 800..1200 and z 1050..1350, centred on both. The wide block is 500 across
// but cuts only the 200 inside the wall, so its opening is 300 * 200 * 600.
TEST_F(WallsTest, AnInsertedCopyStandsOnTheLineAtItsElevationAndCutsItsOpening) {
    const RVHandle wall = sdk.CreateWall(kWall);
    // One exactly as thick as the wall, one poking out on both sides.
    const RVHandle flush = Block(400, 200, 300);
    const RVHandle wide = Block(300, 500, 600);
    RVWallInsertionInfo info;
    info.object = flush;
    info.elevation = 1200;
    info.mode = 2;
    ASSERT_EQ(sdk.InsertObjectInWall(wall, 1000, 1, info), RVWallInsertion::kInserted);
    const RVHandle first = LastMember(wall);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, flush) << "the wall holds a copy";
    EXPECT_NE(sdk.GetObjectTypeCode(flush), 0) << "the object itself stays";
    const RVBox3D box = Bounds(first);
    EXPECT_NEAR(box.min.x, 800, 1e-6);
    EXPECT_NEAR(box.max.x, 1200, 1e-6);
    EXPECT_NEAR(box.min.z, 1050, 1e-6);
    EXPECT_NEAR(box.max.z, 1350, 1e-6);

    info.object = wide;
    info.elevation = 300;
    ASSERT_EQ(sdk.InsertObjectInWall(wall, 3000, 1, info), RVWallInsertion::kInserted);
    const double whole = 4000.0 * 200 * 2500;
    const double openings = 400.0 * 200 * 300 + 300.0 * 200 * 600;
    EXPECT_NEAR(Volume(wall), whole - openings, 1e-2);
    EXPECT_TRUE(engine.Solids().Of(doc(), engine.Resolve(wall)).IsValidClosedSolid());

    // Moving an inserted object moves its opening with it.
    ASSERT_TRUE(sdk.MoveObject3D(first, 0, 0, 1300, false));
    EXPECT_NEAR(Volume(wall), whole - 400.0 * 200 * 150 - 300.0 * 200 * 600, 1e-2) << "half of it above the wall";
}

// The first insertion is wrapped in an undo event with the wall recorded before it changes, so
// undoing it must give back the exact earlier dump and the whole volume. The second insertion is
// saved and reopened, and must keep both the cut volume and its member.
TEST_F(WallsTest, AnInsertionIsUndoneAndSavedExactly) {
    const RVHandle wall = sdk.CreateWall(kWall);
    RVWallInsertionInfo info;
    info.object = Block(400, 200, 300);
    info.elevation = 1000;
    const double whole = Volume(wall);
    const std::string before = doc().Dump();
    sdk.BeginUndoEvent(RVUndoEvent::kCommand);
    sdk.UndoRecordBeforeModify(wall);
    ASSERT_EQ(sdk.InsertObjectInWall(wall, 2000, 1, info), RVWallInsertion::kInserted);
    sdk.EndUndoEvent();
    const double cut = Volume(wall);
    EXPECT_NEAR(whole - cut, 400.0 * 200 * 300, 1e-2);
    const std::string after = doc().Dump();

    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_EQ(DocumentDifference(before, doc().Dump()), "");
    EXPECT_NEAR(Volume(wall), whole, 1e-3) << "the opening goes with the insertion";

    sdk.BeginUndoEvent(RVUndoEvent::kCommand);
    ASSERT_EQ(sdk.InsertObjectInWall(wall, 2000, 1, info), RVWallInsertion::kInserted);
    sdk.EndUndoEvent();
    const int32_t index = sdk.GetObjectInternalIndex(wall);
    ASSERT_TRUE(SaveAndReopen(engine));
    const RVHandle reopened = sdk.GetObjectByInternalIndex(index);
    EXPECT_NEAR(Volume(reopened), cut, 1e-2);
    ASSERT_NE(sdk.GetFirstMemberObject(reopened), nullptr);
}

// A block or null is not a wall, and a null, deleted, wall, other-wall or document-root object
// cannot be inserted. Offsets below 0 or past the length of 4000 are outside, and a NaN offset or
// elevation gets the same result. The dump must not change after any of these cases, while offset
// 4000, the end point itself, still inserts.
TEST_F(WallsTest, AnInsertionThatCannotBeMadeChangesNothing) {
    const RVHandle wall = sdk.CreateWall(kWall);
    const RVHandle other = sdk.CreateWall({{0, 1000}, {4000, 1000}, 200, 2500});
    const RVHandle block = Block(400, 200, 300);
    const RVHandle stale = Block(100, 100, 100);
    sdk.DeleteObject(stale, 1);
    struct Case {
        RVHandle wall;
        RVHandle object;
        double offset;
        double elevation;
        int16_t result;
    };
    const Case cases[] = {
        {block, block, 100, 0, RVWallInsertion::kNoWall},
        {nullptr, block, 100, 0, RVWallInsertion::kNoWall},
        {wall, nullptr, 100, 0, RVWallInsertion::kNoObject},
        {wall, stale, 100, 0, RVWallInsertion::kNoObject},
        {wall, wall, 100, 0, RVWallInsertion::kNoObject},
        {wall, other, 100, 0, RVWallInsertion::kNoObject},
        {wall, sdk.GetActiveLayer() ? sdk.GetDocumentRoot() : nullptr, 100, 0, RVWallInsertion::kNoObject},
        {wall, block, -1, 0, RVWallInsertion::kOffsetOutside},
        {wall, block, 4001, 0, RVWallInsertion::kOffsetOutside},
        {wall, block, std::nan(""), 0, RVWallInsertion::kOffsetOutside},
        {wall, block, 100, std::nan(""), RVWallInsertion::kOffsetOutside},
    };
    const std::string before = doc().Dump();
    for (const Case& c : cases) {
        RVWallInsertionInfo info;
        info.object = c.object;
        info.elevation = c.elevation;
        EXPECT_EQ(sdk.InsertObjectInWall(c.wall, c.offset, 1, info), c.result) << c.offset;
    }
    EXPECT_EQ(DocumentDifference(before, doc().Dump()), "");
    RVWallInsertionInfo info;
    info.object = block;
    EXPECT_EQ(sdk.InsertObjectInWall(wall, 4000, 1, info), RVWallInsertion::kInserted) << "the end point is on it";
}

}  // namespace walls_test
