/*
 * Tests the group a parametric object stores among what it draws. That group becomes a member of
 * the object, is replaced within an undo step, is refused when it is the object's attached or
 * profile group, follows a duplicate, and survives a reopen. The same file checks that
 * MoveObject2D shifts only x and y, and that handle preview lines are kept only while a host tool
 * runs. Each test uses a fixture that places one NK_ElectricalFixture at the origin through the
 * SDK member declared before it.
 */
#include <gtest/gtest.h>

#include "DocumentChecks.h"
#include "ModuleFixture.h"
#include "rvfc/SDKLayer.h"

// The group a parametric object stores among what it draws, moves in plan
// only, and the lines a handle drag draws as its feedback.
namespace parametric_stored_group_tests {

class ParametricStoredGroupTest : public ModuleFixture {
protected:
    HostSDK& sdk = engine.SDK();
    const RVHandle fixture = sdk.CreateParametricAtPoint("NK_ElectricalFixture", 0, 0, 0, 1);
};

// Storing a group makes it a member of the object, and storing the same group again keeps it.
// Storing a new group inside a step deletes the old one, and undoing the step brings it back.
// Deleting the stored group clears the stored slot.
TEST_F(ParametricStoredGroupTest, AStoredGroupIsDrawnByTheObjectAndReplacesTheOneBeforeWithinItsStep) {
    ASSERT_TRUE(fixture);
    EXPECT_EQ(sdk.GetParametricStoredGroup(fixture), nullptr);
    const RVHandle first = sdk.CreateEmptyGroup();
    ASSERT_TRUE(sdk.SetParametricStoredGroup(fixture, first));
    EXPECT_EQ(sdk.GetParametricStoredGroup(fixture), first);
    EXPECT_EQ(sdk.GetParentObject(first), fixture);             // a member: drawn with it
    EXPECT_TRUE(sdk.SetParametricStoredGroup(fixture, first));  // storing it again keeps it
    EXPECT_EQ(sdk.GetParametricStoredGroup(fixture), first);

    EXPECT_TRUE(UndoneByItsStep(engine, [&] {
        gSDK->UndoRecordBeforeModify(fixture);
        const RVHandle second = sdk.CreateEmptyGroup();
        gSDK->UndoRecordNewObject(second);
        ASSERT_TRUE(sdk.SetParametricStoredGroup(fixture, second));
        EXPECT_EQ(sdk.GetParametricStoredGroup(fixture), second);
        EXPECT_EQ(sdk.GetObjectTypeCode(first), RVObjectType::kNone);  // gone
    }));
    EXPECT_EQ(sdk.GetParametricStoredGroup(fixture), first);

    // Deleted with what the object drew, it is no more stored.
    ASSERT_TRUE(sdk.DeleteObject(first, 1));
    EXPECT_EQ(sdk.GetParametricStoredGroup(fixture), nullptr);
}

// Refused: a non-parametric owner, a non-group, null, the attached group, the profile group, and a
// group that already holds the object.
TEST_F(ParametricStoredGroupTest, OnlyAGroupOtherThanTheObjectsOwnIsStored) {
    const RVHandle group = sdk.CreateEmptyGroup();
    const RVHandle line = sdk.CreateLine2D({0, 0}, {1, 1});
    EXPECT_FALSE(sdk.SetParametricStoredGroup(group, sdk.CreateEmptyGroup()));  // not parametric
    EXPECT_FALSE(sdk.SetParametricStoredGroup(fixture, line));                  // not a group
    EXPECT_FALSE(sdk.SetParametricStoredGroup(fixture, nullptr));
    const RVHandle attached = sdk.CreateEmptyGroup();
    ASSERT_TRUE(sdk.AttachGroupToParametric(fixture, attached));
    EXPECT_FALSE(sdk.SetParametricStoredGroup(fixture, attached));
    const RVHandle profile = sdk.CreateEmptyGroup();
    ASSERT_TRUE(sdk.SetParametricProfileGroup(fixture, profile));
    EXPECT_FALSE(sdk.SetParametricStoredGroup(fixture, profile));
    // A group holding the object would hold itself.
    ASSERT_TRUE(sdk.AddObjectToContainer(fixture, group));
    EXPECT_FALSE(sdk.SetParametricStoredGroup(fixture, group));
    EXPECT_EQ(sdk.GetParametricStoredGroup(fixture), nullptr);
}

// A duplicate gets its own copy of the stored group, parented by the copy rather than shared. The
// stored group and its line survive a reopen.
TEST_F(ParametricStoredGroupTest, TheStoredGroupIsSavedAndFollowsACopy) {
    const RVHandle group = sdk.CreateEmptyGroup();
    ASSERT_TRUE(sdk.AddObjectToContainer(sdk.CreateLine2D({0, 0}, {10, 0}), group));
    ASSERT_TRUE(sdk.SetParametricStoredGroup(fixture, group));
    const RVHandle copy = sdk.DuplicateObject(fixture);
    ASSERT_TRUE(copy);
    const RVHandle copied = sdk.GetParametricStoredGroup(copy);
    ASSERT_TRUE(copied);
    EXPECT_NE(copied, group);
    EXPECT_EQ(sdk.GetParentObject(copied), copy);

    ASSERT_TRUE(SaveAndReopen(engine));
    const RVHandle reopened = sdk.GetFirstMemberObject(sdk.GetActiveLayer());
    const RVHandle kept = sdk.GetParametricStoredGroup(reopened);
    ASSERT_TRUE(kept);
    EXPECT_EQ(sdk.GetObjectTypeCode(sdk.GetFirstMemberObject(kept)), RVObjectType::kLine2D);
}

// The locus at (1,2,3) moved by (10,20) lands at (11,22,3), keeping its height. The fixture's
// offset moves from the origin to (-5,5,0).
TEST_F(ParametricStoredGroupTest, AMoveInPlanKeepsTheHeight) {
    const RVHandle locus = sdk.CreateLocus3D({1, 2, 3});
    ASSERT_TRUE(sdk.MoveObject2D(locus, 10, 20));
    RVPoint3D where;
    ASSERT_TRUE(sdk.GetLocusPoint(locus, where));
    EXPECT_EQ(where, (RVPoint3D{11, 22, 3}));
    ASSERT_TRUE(sdk.MoveObject2D(fixture, -5, 5));
    RVTransformMatrix placed;
    ASSERT_TRUE(sdk.GetObjectMatrix(fixture, placed));
    EXPECT_EQ(placed.offset, (RVPoint3D{-5, 5, 0}));
    EXPECT_FALSE(sdk.MoveObject2D(nullptr, 1, 1));
}

// Lines drawn with no tool running are dropped. While a tool runs they build up in order, and each
// move of the tool clears them for the next drawing.
TEST_F(ParametricStoredGroupTest, HandlePreviewLinesAreKeptOnlyWhileAHandleIsDragged) {
    sdk.DrawHandlePreviewLine3D({0, 0, 0}, {1, 1, 1});
    EXPECT_TRUE(engine.Parametrics().Preview().empty());
    engine.Parametrics().StartHostTool({0, 0, 0});
    sdk.DrawHandlePreviewLine3D({0, 0, 0}, {1, 1, 1});
    sdk.DrawHandlePreviewLine3D({1, 1, 1}, {2, 0, 0});
    ASSERT_EQ(engine.Parametrics().Preview().size(), 2u);
    EXPECT_EQ(engine.Parametrics().Preview().back(), (RVLine3D{{1, 1, 1}, {2, 0, 0}}));
    engine.Parametrics().MoveHostTool({5, 0, 0});  // each step draws anew
    EXPECT_TRUE(engine.Parametrics().Preview().empty());
    engine.Parametrics().StopHostTool();
}

}  // namespace parametric_stored_group_tests
