/*
 * Checks the host's solid operations on box and extruded bodies: intersecting two solids, turning
 * a copy into one body, and making free-standing copies. The fixture builds boxes as extruded
 * rectangles, reads volumes from the engine's solid cache and bounds from the SDK. Undone runs a
 * change in one host undo event, demands that it changed something and left a step, and that
 * undoing it restores the dump exactly. A successful intersection leaves one new solid body and
 * removes both inputs; a refused one leaves both.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "DocumentChecks.h"
#include "Engine.h"
#include "HostSDK.h"
#include "geometry/Solid.h"

using namespace StandIn;

namespace solid_booleans_tests {

class SolidBooleansTest : public ::testing::Test {
protected:
    Document& doc() { return engine.GetDocument(); }
    double Volume(RVHandle h) { return engine.Solids().Of(doc(), engine.Resolve(h)).Volume(); }
    RVBox3D Bounds(RVHandle h) {
        RVBox3D box;
        // EXPECT rather than ASSERT, since the function returns a value; a failed read is reported
        // and the box is returned as it is.
        EXPECT_TRUE(sdk.GetObjectBounds3D(h, box));
        return box;
    }
    // An upright box body from (x0, y0, z0) to (x1, y1, z1); its profile goes.
    RVHandle Box(double x0, double y0, double z0, double x1, double y1, double z1) {
        // The rectangle takes top, left, bottom, right, hence y1, x0, y0, x1.
        const RVHandle profile = sdk.CreateRectangle({y1, x0, y0, x1});
        const RVHandle body = sdk.CreateExtrusion(profile, z0, z1);
        // Only the body remains in the document once the profile is deleted.
        sdk.DeleteObject(profile, 0);
        return body;
    }
    // A removed object resolves to no data.
    bool Alive(RVHandle h) { return doc().Get(engine.Resolve(h)) != nullptr; }
    // Runs the change in one undo event of the host and undoes it: the
    // document must be as it was before.
    template <class Change>
    ::testing::AssertionResult Undone(Change change) {
        const std::string before = doc().Dump();
        engine.Undo().Begin(21);
        change();
        engine.Undo().End();
        // A change that alters nothing fails here, so a pass proves the undo reverted a real
        // change.
        if (doc().Dump() == before) return ::testing::AssertionFailure() << "nothing changed";
        if (!engine.Undo().UndoLast()) return ::testing::AssertionFailure() << "no step kept";
        // On a mismatch the message lists what differs.
        if (doc().Dump() != before) return ::testing::AssertionFailure() << DocumentDifference(before, doc().Dump());
        return ::testing::AssertionSuccess();
    }

    Engine engine;
    HostSDK& sdk = engine.SDK();
};

void ExpectBox(const RVBox3D& box, const RVPoint3D& min, const RVPoint3D& max) {
    EXPECT_NEAR(box.min.x, min.x, 1e-6);
    EXPECT_NEAR(box.min.y, min.y, 1e-6);
    EXPECT_NEAR(box.min.z, min.z, 1e-6);
    EXPECT_NEAR(box.max.x, max.x, 1e-6);
    EXPECT_NEAR(box.max.y, max.y, 1e-6);
    EXPECT_NEAR(box.max.z, max.z, 1e-6);
}

TEST_F(SolidBooleansTest, AnIntersectionIsTheSolidBothFillAndConsumesItsInputs) {
    // A wall 1000 long, 200 thick, 3000 high, crossed by a round duct of
    // radius 100 at height 1100: the common part is a cylinder 200 long.
    const RVHandle wall = Box(0, 0, 0, 1000, 200, 3000);
    const RVHandle circle = sdk.CreateOval({100, -100, -100, 100});
    // A cylinder of radius 100 and length 1200; once turned it runs from y -500 to 700, right
    // through the wall's 0 to 200.
    const RVHandle duct = sdk.CreateExtrusion(circle, -500, 700);
    sdk.DeleteObject(circle, 0);
    RVTransformMatrix upright;  // the extrusion's axis along y, at x 500, z 1100
    upright.row1 = {1, 0, 0};
    upright.row2 = {0, 0, -1};
    upright.row3 = {0, 1, 0};
    upright.offset = {500, 0, 1100};
    ASSERT_TRUE(sdk.SetObjectMatrix(duct, upright));

    RVHandle result = nullptr;
    // Undoing the first intersection brings both inputs back, so the same call can then be made
    // for real.
    EXPECT_TRUE(Undone([&] { ASSERT_EQ(sdk.IntersectSolids(wall, duct, result), RVSolidError::kNone); }));
    EXPECT_TRUE(Alive(wall));
    EXPECT_TRUE(Alive(duct));

    ASSERT_EQ(sdk.IntersectSolids(wall, duct, result), RVSolidError::kNone);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(sdk.GetObjectTypeCode(result), RVObjectType::kSolidBody);
    // pi x 100^2 x 200, about 6,283,185: only the 200 of duct inside the wall's thickness.
    EXPECT_NEAR(Volume(result), std::numbers::pi * 100 * 100 * 200, 1e-3);
    // x and z span the duct's radius about 500 and 1100; y is cut to the wall.
    ExpectBox(Bounds(result), {400, 0, 1000}, {600, 200, 1200});
    EXPECT_FALSE(Alive(wall));
    EXPECT_FALSE(Alive(duct));

    // Saved and reopened the result is the same body, to the bit.
    const std::string dump = doc().Dump();
    // The id taken before the save still names the body after reopening, as the equal dump backs.
    const ObjectId id = engine.Resolve(result);
    const double volume = Volume(result);
    ASSERT_TRUE(SaveAndReopen(engine));
    EXPECT_EQ(doc().Dump(), dump);
    EXPECT_DOUBLE_EQ(engine.Solids().Of(doc(), id).Volume(), volume);
}

TEST_F(SolidBooleansTest, BodiesThatDoNotOverlapOrAreNoBodiesGiveNoResultAndStay) {
    struct Case {
        const char* what;
        double x0, x1;  // of the second box; the first spans 0 to 100
        int16_t error;
    };
    for (const Case& c : {Case{"apart", 200, 300, RVSolidError::kNone}, Case{"touching", 100, 200, RVSolidError::kNone},
                          Case{"overlapping", 50, 150, RVSolidError::kNone}}) {
        const RVHandle a = Box(0, 0, 0, 100, 100, 100);
        const RVHandle b = Box(c.x0, 0, 0, c.x1, 100, 100);
        RVHandle result = nullptr;
        EXPECT_EQ(sdk.IntersectSolids(a, b, result), c.error) << c.what;
        // Only the overlapping case gives a body: touching boxes share a face of no volume, yet
        // like the apart ones they report no error and keep their inputs.
        const bool made = c.x0 < 100;
        EXPECT_EQ(result != nullptr, made) << c.what;
        EXPECT_EQ(Alive(a), !made) << c.what;
        EXPECT_EQ(Alive(b), !made) << c.what;
        if (made) {
            // The overlap runs from x 50 to 100, so 50 x 100 x 100 = 500,000.
            EXPECT_NEAR(Volume(result), 50 * 100 * 100, 1e-6);
        }
    }

    const RVHandle body = Box(0, 0, 0, 100, 100, 100);
    const RVHandle flat = sdk.CreateRectangle({100, 0, 0, 100});
    const RVHandle gone = Box(0, 0, 0, 10, 10, 10);
    sdk.DeleteObject(gone, 0);
    RVHandle group = sdk.CreateEmptyGroup();
    sdk.AddObjectToContainer(Box(0, 0, 0, 50, 50, 50), group);
    // A flat rectangle, a deleted body, the body itself and a group holding a body are each
    // refused as no solid, and the body stays.
    for (RVHandle other : {flat, gone, body, group}) {
        RVHandle result = nullptr;
        EXPECT_EQ(sdk.IntersectSolids(body, other, result), RVSolidError::kNotASolid);
        EXPECT_EQ(result, nullptr);
        EXPECT_TRUE(Alive(body));
    }
}

TEST_F(SolidBooleansTest, APreparedCopyIsOneBodyOfWhatTheCopyDrewAndTheOriginalStays) {
    // Two bodies overlapping by 50 x 100 x 100 in a group: the prepared copy
    // holds their union, counted once.
    const RVHandle group = sdk.CreateEmptyGroup();
    sdk.AddObjectToContainer(Box(0, 0, 0, 100, 100, 100), group);
    sdk.AddObjectToContainer(Box(50, 0, 0, 150, 100, 100), group);
    const RVHandle copy = sdk.DuplicateObject(group);
    ASSERT_NE(copy, nullptr);
    // The original group is passed as the source; the copy turns into one solid body with no
    // members.
    ASSERT_TRUE(sdk.PrepareSolidCopy(copy, group));
    EXPECT_EQ(sdk.GetObjectTypeCode(copy), RVObjectType::kSolidBody);
    EXPECT_EQ(sdk.GetFirstMemberObject(copy), nullptr);
    // Two boxes of 1,000,000 overlapping by 500,000 give 1,500,000, not 2,000,000.
    EXPECT_NEAR(Volume(copy), 150 * 100 * 100, 1e-6);
    ExpectBox(Bounds(copy), {0, 0, 0}, {150, 100, 100});
    // The original group is left untouched, members and all.
    EXPECT_EQ(sdk.GetObjectTypeCode(group), RVObjectType::kGroup);
    EXPECT_NE(sdk.GetFirstMemberObject(group), nullptr);

    // Undone, the copy is the group it was.
    const RVHandle second = sdk.DuplicateObject(group);
    EXPECT_TRUE(Undone([&] { ASSERT_TRUE(sdk.PrepareSolidCopy(second, group)); }));
    EXPECT_EQ(sdk.GetObjectTypeCode(second), RVObjectType::kGroup);

    // Nothing to make a body of, or no original: the copy stays as it is.
    const RVHandle flat = sdk.CreateRectangle({100, 0, 0, 100});
    const RVHandle flatCopy = sdk.DuplicateObject(flat);
    EXPECT_FALSE(sdk.PrepareSolidCopy(flatCopy, flat));
    EXPECT_EQ(sdk.GetObjectTypeCode(flatCopy), RVObjectType::kRectangle);
    const RVHandle lone = sdk.DuplicateObject(group);
    const RVHandle deleted = sdk.DuplicateObject(group);
    sdk.DeleteObject(deleted, 0);
    EXPECT_FALSE(sdk.PrepareSolidCopy(lone, deleted));
    EXPECT_EQ(sdk.GetObjectTypeCode(lone), RVObjectType::kGroup);
}

TEST_F(SolidBooleansTest, ASolidCopyIsANewBodyThatMovesOnItsOwn) {
    const RVHandle a = Box(0, 0, 0, 100, 100, 100);
    const RVHandle b = Box(50, 50, 50, 150, 150, 150);
    RVHandle result = nullptr;
    // The two 100 boxes, offset by 50 on every axis, share a cube from 50 to 100, 125,000 in
    // volume.
    ASSERT_EQ(sdk.IntersectSolids(a, b, result), RVSolidError::kNone);
    const RVHandle copy = sdk.CreateSolidCopy(result);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, result);
    EXPECT_NEAR(Volume(copy), 50 * 50 * 50, 1e-6);
    // Moving the copy by -50 on each axis brings it to 0..50 while the result stays at 50..100:
    // the two move apart.
    ASSERT_TRUE(sdk.MoveObject3D(copy, -50, -50, -50, false));
    ExpectBox(Bounds(copy), {0, 0, 0}, {50, 50, 50});
    ExpectBox(Bounds(result), {50, 50, 50}, {100, 100, 100});

    // A duplicate of a body is the same body.
    const RVHandle duplicate = sdk.DuplicateObject(copy);
    EXPECT_NEAR(Volume(duplicate), 50 * 50 * 50, 1e-6);
    ExpectBox(Bounds(duplicate), {0, 0, 0}, {50, 50, 50});

    // A rectangle or a null handle gives no copy.
    EXPECT_EQ(sdk.CreateSolidCopy(sdk.CreateRectangle({100, 0, 0, 100})), nullptr);
    EXPECT_EQ(sdk.CreateSolidCopy(nullptr), nullptr);
}

}  // namespace solid_booleans_tests
