/*
 * Tests what a parametric object keeps beside its parameters: numbered on/off options, an attached
 * group that replaces its predecessor, and tool click, cursor and preview data during a host tool
 * run. A last test covers a rotation recorded as one undo step. Each test starts from a
 * ModuleFixture engine holding one NK_ElectricalFixture placed at the origin. Undo checks rely on
 * UndoRecordBeforeModify and UndoRecordNewObject being called before the change inside the step.
 * Persistence checks reopen the document and find the object again as the first member of the
 * active layer, since handles do not carry over.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "DocumentChecks.h"
#include "DrawingViews.h"
#include "ModuleFixture.h"
#include "rvfc/SDKLayer.h"

// What the host keeps for a parametric object beside its parameters: its
// options, the group handed to it, and the preview and points of the tool
// that runs while it is dragged.
class ParametricOptionsTest : public ModuleFixture {
protected:
    // Declared before fixture so it is initialised first. Fixture's initialiser calls through it.
    HostSDK& sdk = engine.SDK();
    const RVHandle fixture = sdk.CreateParametricAtPoint("NK_ElectricalFixture", 0, 0, 0, 1);
};

// Options read false until set. Setting fails on a non-parametric object and on null.
TEST_F(ParametricOptionsTest, OptionsReadOffUntilSetAndAreUndoneAndSaved) {
    ASSERT_TRUE(fixture);
    EXPECT_FALSE(sdk.GetParametricOption(fixture, 1));
    EXPECT_FALSE(sdk.SetParametricOption(sdk.CreateEmptyGroup(), 1, true));
    EXPECT_FALSE(sdk.SetParametricOption(nullptr, 1, true));
    EXPECT_TRUE(UndoneByItsStep(engine, [&] {
        gSDK->UndoRecordBeforeModify(fixture);
        sdk.SetParametricOption(fixture, 1, true);
        sdk.SetParametricOption(fixture, 4, false);
    }));
    EXPECT_FALSE(sdk.GetParametricOption(fixture, 1));

    ASSERT_TRUE(sdk.SetParametricOption(fixture, 1, true));
    ASSERT_TRUE(sdk.SetParametricOption(fixture, 2, true));
    // Setting option 2 back to false leaves it false after the reopen. Option 3, never set, also
    // reads false.
    ASSERT_TRUE(sdk.SetParametricOption(fixture, 2, false));
    ASSERT_TRUE(SaveAndReopen(engine));
    // The reopened document has new handles, so the object is found again by position.
    const RVHandle reopened = sdk.GetFirstMemberObject(sdk.GetActiveLayer());
    EXPECT_TRUE(sdk.GetParametricOption(reopened, 1));
    EXPECT_FALSE(sdk.GetParametricOption(reopened, 2));
    EXPECT_FALSE(sdk.GetParametricOption(reopened, 3));
}

// Attaching a second group deletes the first within the same step. Undoing that step restores the
// first group, still parented by the fixture.
TEST_F(ParametricOptionsTest, ANewAttachedGroupTakesThePlaceOfTheOldOneWithinItsStep) {
    const RVHandle first = sdk.CreateEmptyGroup();
    ASSERT_TRUE(sdk.AttachGroupToParametric(fixture, first));
    EXPECT_EQ(sdk.GetAttachedGroup(fixture), first);
    EXPECT_EQ(sdk.GetParentObject(first), fixture);

    // Handing over a group at every recalculation leaves one, and undoing
    // the step gives the first one back as it was.
    EXPECT_TRUE(UndoneByItsStep(engine, [&] {
        gSDK->UndoRecordBeforeModify(fixture);
        const RVHandle second = sdk.CreateEmptyGroup();
        gSDK->UndoRecordNewObject(second);
        ASSERT_TRUE(sdk.AttachGroupToParametric(fixture, second));
        EXPECT_EQ(sdk.GetAttachedGroup(fixture), second);
        EXPECT_EQ(sdk.GetObjectTypeCode(first), RVObjectType::kNone);  // gone
    }));
    EXPECT_EQ(sdk.GetAttachedGroup(fixture), first);
    EXPECT_EQ(sdk.GetParentObject(first), fixture);
}

TEST_F(ParametricOptionsTest, OnlyAFreeGroupIsAttachedToAParametricObject) {
    const RVHandle group = sdk.CreateEmptyGroup();
    const RVHandle line = sdk.CreateLine2D({0, 0}, {1, 1});
    EXPECT_FALSE(sdk.AttachGroupToParametric(group, sdk.CreateEmptyGroup()));  // not parametric
    EXPECT_FALSE(sdk.AttachGroupToParametric(fixture, line));                  // not a group
    EXPECT_FALSE(sdk.AttachGroupToParametric(fixture, nullptr));
    // A group holding the object would hold itself.
    ASSERT_TRUE(sdk.AddObjectToContainer(fixture, group));
    // The group now contains the fixture, so attaching it would make a cycle and is refused. No
    // group stays attached.
    EXPECT_FALSE(sdk.AttachGroupToParametric(fixture, group));
    EXPECT_EQ(sdk.GetAttachedGroup(fixture), nullptr);
}

TEST_F(ParametricOptionsTest, TheAttachedGroupIsKeptButNotDrawnInThePlan) {
    const RVHandle group = sdk.CreateEmptyGroup();
    const RVHandle line = sdk.CreateLine2D({0, 0}, {10, 0});
    ASSERT_TRUE(sdk.AddObjectToContainer(line, group));
    ASSERT_TRUE(sdk.AttachGroupToParametric(fixture, group));
    // The attached group's line is kept as a member but does not appear in the drawing plan.
    EXPECT_TRUE(StandIn::DrawingPlan(doc()).empty());
    ASSERT_TRUE(SaveAndReopen(engine));
    const RVHandle reopened = sdk.GetFirstMemberObject(sdk.GetActiveLayer());
    const RVHandle kept = sdk.GetAttachedGroup(reopened);
    ASSERT_TRUE(kept);
    EXPECT_EQ(sdk.GetObjectTypeCode(sdk.GetFirstMemberObject(kept)), RVObjectType::kLine2D);
}

TEST_F(ParametricOptionsTest, ToolPointsAndPreviewsAreThoseOfTheRunningHostTool) {
    RVPoint2D point{7, 7};
    // With no tool running the read fails and point keeps its earlier value.
    EXPECT_FALSE(sdk.GetToolClickPoint2D(0, point));  // no tool runs
    EXPECT_EQ(point, (RVPoint2D{7, 7}));

    engine.Parametrics().StartHostTool({100, 50, 20});
    engine.Parametrics().MoveHostTool({130, 40, 20});
    // Click 0 is the start point with its z dropped. No second click exists.
    ASSERT_TRUE(sdk.GetToolClickPoint2D(0, point));
    EXPECT_EQ(point, (RVPoint2D{100, 50}));
    EXPECT_FALSE(sdk.GetToolClickPoint2D(1, point));
    RVPoint2D cursor;
    ASSERT_TRUE(sdk.GetToolCursorPoint2D(cursor));
    EXPECT_EQ(cursor, (RVPoint2D{130, 40}));

    sdk.DrawObjectPreviewAt(point, cursor);
    ASSERT_EQ(engine.Parametrics().Preview().size(), 1u);
    // The preview line goes from click to cursor with z set to 0.
    EXPECT_EQ(engine.Parametrics().Preview().front(), (RVLine3D{{100, 50, 0}, {130, 40, 0}}));
    engine.Parametrics().StopHostTool();
}

// Rotating 90 degrees about the origin moves (1000, 0) to (0, 1000) and turns the x axis onto y.
// It adds exactly one history step named Rotate, and undoing it restores the dump apart from
// counters. A NaN angle is refused.
TEST_F(ParametricOptionsTest, ATurnIsOneStepOfItsOwnThatUndoesExactly) {
    const RVHandle device = sdk.CreateParametricAtPoint("NK_ElectricalFixture", 1000, 0, 0, 1);
    ASSERT_TRUE(device);
    const std::string before = DumpApartFromCounters(doc());
    const size_t steps = engine.Undo().History().size();
    ASSERT_TRUE(engine.Parametrics().Rotate(engine.Resolve(device), 90, {0, 0}));
    ASSERT_EQ(engine.Undo().History().size(), steps + 1);
    EXPECT_EQ(engine.Undo().History().back().name, TXString("Rotate"));
    const RVTransformMatrix turned = doc().Get(engine.Resolve(device))->matrix;
    EXPECT_NEAR(turned.offset.x, 0, 1e-9);
    EXPECT_NEAR(turned.offset.y, 1000, 1e-9);
    EXPECT_NEAR(turned.row1.y, 1, 1e-12);  // its x axis now points along y
    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_EQ(DumpApartFromCounters(doc()), before);
    EXPECT_FALSE(engine.Parametrics().Rotate(engine.Resolve(device), std::nan(""), {0, 0}));
}
