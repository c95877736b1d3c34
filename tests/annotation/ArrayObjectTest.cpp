/*
 * Tests the array object end to end through the fixture's engine: the convert command, where
 * copies are placed, how counts, handles and pane buttons change them, undo and cancel, alerts,
 * update events and saving. The helpers select objects the way a user does, run the menu command,
 * and find the new array by comparing the set of objects that carry an "RV_Array" record before
 * and after. Edit wraps each parameter change in a HostCall and its own UndoScope. It records the
 * array before writing and then resets the array, so each edit counts as one undo step. Most
 * checks compare document dumps that ignore counters, or copy origins sorted so that storage order
 * does not matter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "DocumentChecks.h"
#include "DrawingViews.h"
#include "ModuleFixture.h"
#include "core/records/SharedParams.h"
#include "model/array/ArrayParams.h"
#include "objects/array/ArrayParameters.h"
#include "objects/array/CProviderShapePane_ArrayObject.h"
#include "objects/array/RVArrayObj.h"
#include "rvfc/RVParametricObj.h"
#include "rvfc/SDKLayer.h"
#include "sdk/SDKRecords.h"

using namespace Norvaskel;

namespace array_object_tests {

// The cursor images a position handle shows: the minus sign while its copy exists, the plus sign
// once the position is switched off.
constexpr const char* kMinusImage = "Norvaskel/Images/Controlpoints/ControlPoint_MinusSign.png";
constexpr const char* kPlusImage = "Norvaskel/Images/Controlpoints/ControlPoint_PlusSign.png";

// Reads the placement from the object's matrix through the global SDK; the tests treat this offset
// as where an object stands.
RVPoint3D Offset(RVHandle object) {
    RVTransformMatrix m;
    gSDK->GetObjectMatrix(object, m);
    return m.offset;
}

class ArrayObjectTest : public ModuleFixture {
protected:
    // The base-class engine is built before this member, so binding the reference here is in
    // order.
    HostSDK& sdk = engine.SDK();

    // A square of 100 around its origin, placed like an object at `at`.
    RVHandle Square(const RVPoint3D& at) {
        // The rectangle is drawn around the origin and only then moved by its matrix, so Offset()
        // of the result is exactly `at`.
        const RVHandle square = sdk.CreateRectangle({50, -50, -50, 50});
        RVTransformMatrix placement;
        placement.offset = at;
        sdk.SetObjectMatrix(square, placement);
        return square;
    }
    // Selects exactly these objects, as the user does.
    void Select(const std::vector<RVHandle>& objects) {
        // Clears the selection on every object of the active layer first, so objects left selected
        // by earlier steps do not join the command.
        for (RVHandle object = sdk.GetFirstMemberObject(sdk.GetActiveLayer()); object;
             object = sdk.GetNextObject(object))
            sdk.SetObjectSelected(object, 0);
        for (RVHandle object : objects) sdk.SetObjectSelected(object, 1);
    }
    // Selects the objects and runs the command; the array it made, null for
    // none.
    RVHandle Convert(const std::vector<RVHandle>& objects) {
        Select(objects);
        return RunConvert();
    }
    // Snapshots the existing arrays, runs the command, then returns the first array not in the
    // snapshot. It returns null when the command made none, for example with nothing or only
    // arrays selected.
    RVHandle RunConvert() {
        const std::set<RVHandle> before = Arrays();
        EXPECT_TRUE(engine.Menus().Run("ConvertToArrayObject"));
        for (RVHandle array : Arrays())
            if (!before.count(array)) return array;
        return nullptr;
    }
    // Only objects directly on the active layer are walked; an object counts as an array when an
    // "RV_Array" record is attached to it.
    std::set<RVHandle> Arrays() {
        std::set<RVHandle> arrays;
        for (RVHandle object = sdk.GetFirstMemberObject(sdk.GetActiveLayer()); object;
             object = sdk.GetNextObject(object))
            if (RVFC::RVObjects::RVObject(object).FindAttachedRecord("RV_Array")) arrays.insert(object);
        return arrays;
    }
    // Writes the parameters in one step of their own and recalculates.
    void Edit(RVHandle array, const std::function<void(RVFC::RVObjects::RVParametricObj&)>& change) {
        // The array is recorded before its parameters are written, and it is recalculated while
        // the step is still open, so undoing the step is meant to bring back the earlier document.
        const StandIn::HostCall call(engine.Parametrics());
        UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "Edit");
        step.RecordBeforeModify(array);
        RVFC::RVObjects::RVParametricObj object(array);
        change(object);
        sdk.ResetObject(array);
    }
    void SetCounts(RVHandle array, int32_t x, int32_t y, int32_t z) {
        // All three counts go into one Edit, so there is one undo step and one recalculation
        // rather than three.
        Edit(array, [&](auto& p) {
            EXPECT_TRUE(p.Set(ArrayObjectParam::kIterationsX, x));
            EXPECT_TRUE(p.Set(ArrayObjectParam::kIterationsY, y));
            EXPECT_TRUE(p.Set(ArrayObjectParam::kIterationsZ, z));
        });
    }
    // Recalculates with no undo step and no parameter change. The tests use it to check that a
    // plain regeneration keeps the copies as they are.
    void Regenerate(RVHandle array) {
        const StandIn::HostCall call(engine.Parametrics());
        sdk.ResetObject(array);
    }
    std::vector<RVHandle> Copies(RVHandle array) {
        std::vector<RVHandle> copies;
        // The copies in the order the array stores its member positions, one entry per member at
        // each position.
        for (const auto& entry : RVArrayObj(array).ReadMemberPositions()) copies.push_back(entry.copy);
        return copies;
    }
    // The copies' placements, sorted.
    std::vector<RVPoint3D> CopyOrigins(RVHandle array) {
        std::vector<RVPoint3D> origins;
        for (RVHandle copy : Copies(array)) origins.push_back(Offset(copy));
        // Orders by x, then y, then z, so two arrays with the same placements compare equal
        // whatever their storage order.
        std::sort(origins.begin(), origins.end(), [](const RVPoint3D& a, const RVPoint3D& b) {
            return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z);
        });
        return origins;
    }
    // An array of one square at (0, 0), flat (Height 0), with the counts.
    RVHandle FlatArray(int32_t x, int32_t y) {
        // The count along z stays at its default of 1. Positions split the box evenly: count n
        // along a 1000 side puts copies at 1000·k/(n+1), so 3 gives 250, 500 and 750.
        const RVHandle array = Convert({Square({0, 0, 0})});
        Edit(array, [&](auto& p) {
            EXPECT_TRUE(p.Set(SharedParam::kHeight, 0));
            EXPECT_TRUE(p.Set(ArrayObjectParam::kIterationsX, x));
            EXPECT_TRUE(p.Set(ArrayObjectParam::kIterationsY, y));
        });
        return array;
    }
    // Handle, pane and journal calls take the engine's object id rather than the handle.
    StandIn::ObjectId Id(RVHandle object) { return engine.Resolve(object); }
    // The number of undo steps so far; the tests count the steps a command adds by taking a
    // difference.
    size_t Steps() { return engine.Undo().History().size(); }
};

TEST_F(ArrayObjectTest, ConvertingTheSelectionIsOneStepThatUndoesExactly) {
    // An array that already exists is selected along with the squares, to show that conversion
    // leaves it out.
    const RVHandle existing = sdk.CreateParametricAtPoint("RV_Array", 5000, 0, 0, 1);
    Regenerate(existing);
    const RVHandle a = Square({500, 300, 0});
    const RVHandle b = Square({2000, -400, 0});
    const RVHandle c = Square({-100, 700, 50});
    Select({a, existing, b, c});
    // Captured after selecting, so the single undo at the end must restore the selection state as
    // well.
    const std::string before = DumpApartFromCounters(doc());
    const size_t steps = Steps();

    const RVHandle array = RunConvert();
    ASSERT_TRUE(array);
    ASSERT_EQ(Steps(), steps + 1);
    EXPECT_EQ(engine.Undo().History().back().name, TXString("Convert to array"));
    // At the first converted object's plan location, not turned.
    EXPECT_EQ(Offset(array), (RVPoint3D{500, 300, 0}));
    // The members stand at x = y = 0 of the group, keeping their height; the
    // selected array is no member.
    EXPECT_EQ(RVArrayObj(array).GetMembers(), (std::vector<RVHandle>{a, b, c}));
    // The square 'c' started at (-100, 700, 50); only its plan position is reset into the group.
    EXPECT_EQ(Offset(c), (RVPoint3D{0, 0, 50}));
    EXPECT_EQ(sdk.GetParentObject(existing), sdk.GetActiveLayer());
    // The defaults: one position inside a box of 1000, so in its middle.
    EXPECT_EQ(CopyOrigins(array), (std::vector<RVPoint3D>{{1000, 800, 500}, {1000, 800, 500}, {1000, 800, 550}}));

    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_EQ(DumpApartFromCounters(doc()), before);
}

TEST_F(ArrayObjectTest, ConvertingTogglingAndACountChangeAreOneStepEachAndUndoAllTheWayBack) {
    const RVHandle a = Square({0, 0, 0});
    const RVHandle b = Square({300, 0, 0});
    const RVHandle c = Square({600, 0, 0});
    Select({a, b, c});
    const std::string before = DumpApartFromCounters(doc());
    const size_t steps = Steps();

    const RVHandle array = RunConvert();
    ASSERT_TRUE(array);
    ASSERT_EQ(Steps(), steps + 1);
    CProviderShapePane_ArrayObject pane;
    // Typing 3 into the pane gives 3 positions × 3 members = 9 copies.
    ASSERT_TRUE(engine.Panes().Show(Id(array), &pane));
    ASSERT_TRUE(engine.Panes().Type(pane.GetWidgetID("Iterations_X"), "3"));
    ASSERT_EQ(Steps(), steps + 2);
    EXPECT_EQ(Copies(array).size(), 9u);
    // Handles 0 to 7 are the corners, so 8 + 1 is the second position. Press returns false for a
    // click without a drag, and switching that position off leaves 2 × 3 = 6 copies.
    ASSERT_FALSE(engine.Handles().Press(Id(array), 8 + 1));
    ASSERT_EQ(Steps(), steps + 3);
    EXPECT_EQ(Copies(array).size(), 6u);
    engine.Panes().Close();

    // Three undos unwind the position switch, the count change and the conversion, in that order.
    for (int step = 0; step < 3; ++step) ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_EQ(DumpApartFromCounters(doc()), before);
}

TEST_F(ArrayObjectTest, NothingSelectedAlertsAndOnlyArraysSelectedDoesNothing) {
    const size_t initial = Steps();
    ASSERT_TRUE(engine.Menus().Run("ConvertToArrayObject"));
    // With nothing selected the command alerts once and adds no step.
    ASSERT_EQ(engine.Alerts().Entries().size(), 1u);
    EXPECT_EQ(Steps(), initial);

    const RVHandle existing = sdk.CreateParametricAtPoint("RV_Array", 0, 0, 0, 1);
    const std::string before = DumpApartFromCounters(doc());
    const size_t steps = Steps();
    // With only an array selected, no new array appears, no step is added and no second alert is
    // raised.
    EXPECT_FALSE(Convert({existing}));
    EXPECT_EQ(Steps(), steps);
    EXPECT_EQ(engine.Alerts().Entries().size(), 1u);
    // Selecting it is all that changed.
    sdk.SetObjectSelected(existing, 0);
    EXPECT_EQ(DumpApartFromCounters(doc()), before);
}

TEST_F(ArrayObjectTest, CopiesStandAtEveryPositionAndFollowTheCounts) {
    const RVHandle array = FlatArray(3, 2);
    // Inner boundary, 1000 by 1000: distances 250 and 333.33.
    ASSERT_EQ(Copies(array).size(), 6u);
    // Two positions along y at 1000/3 and 2000/3; three along x spaced 1000/4 = 250 apart.
    const double third = 1000.0 / 3;
    const std::vector<RVPoint3D> origins = CopyOrigins(array);
    EXPECT_EQ(origins.front(), (RVPoint3D{250, third, 0}));
    EXPECT_EQ(origins.back(), (RVPoint3D{750, 2 * third, 0}));
    // The copies lie on the array's layer, outside its members.
    for (RVHandle copy : Copies(array)) EXPECT_EQ(sdk.GetParentObject(copy), sdk.GetActiveLayer());
    // Eight corners, then one control point per position.
    EXPECT_EQ(engine.Handles().ControlPoints(Id(array)).size(), 14u);
    // The derived distance along x, 250, is written back into the parameter.
    EXPECT_DOUBLE_EQ(RVFC::RVObjects::RVParametricObj(array).Get(ArrayObjectParam::kIterationDistanceX), 250);
    // The outline of a flat box is its bottom rectangle alone.
    const RVHandle outline = sdk.GetParametricStoredGroup(array);
    ASSERT_TRUE(outline);
    EXPECT_EQ(RVFC::RVObjects::RVGroupObj(outline).GetMembers().size(), 1u);

    // Lowering a count deletes the copies of the positions that go, and
    // keeps the others where they stand.
    const std::vector<RVHandle> first = Copies(array);
    SetCounts(array, 3, 1, 1);
    ASSERT_EQ(Copies(array).size(), 3u);
    size_t kept = 0;
    // An object counts as kept while its type code is still not kNone; 3 of the first 6 copies
    // survive.
    for (RVHandle copy : first) kept += sdk.GetObjectTypeCode(copy) != RVObjectType::kNone;
    EXPECT_EQ(kept, 3u);
    // Counts of 0 or below become 1 and are written back.
    SetCounts(array, 0, -4, 0);
    EXPECT_EQ(Copies(array).size(), 1u);
    EXPECT_EQ(RVFC::RVObjects::RVParametricObj(array).Get(ArrayObjectParam::kIterationsY), 1);
    EXPECT_EQ(CopyOrigins(array), (std::vector<RVPoint3D>{{500, 500, 0}}));
}

// Every copy moves with a resize; the rollback puts each back as it was.
TEST_F(ArrayObjectTest, AResizeCancelledOrUndoneLeavesEveryCopyAsItWas) {
    const RVHandle array = FlatArray(3, 2);
    const std::string before = DumpApartFromCounters(doc());
    const std::vector<RVPoint3D> origins = CopyOrigins(array);
    // The first pass cancels the step through SetCommit(false); the second commits it and then
    // undoes it. Both passes must restore the document.
    for (const bool kept : {false, true}) {
        SCOPED_TRACE(kept ? "undone" : "cancelled");
        {
            const StandIn::HostCall call(engine.Parametrics());
            UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "Resize");
            step.SetCommit(kept);
            // As a command does, the change is recorded before it is made.
            EXPECT_TRUE(step.RecordBeforeModify(array));
            EXPECT_TRUE(RVFC::RVObjects::RVParametricObj(array).Set(SharedParam::kLength, 2000));
            sdk.ResetObject(array);
            // Drain runs the pending parametric work, so the copies have moved before the check.
            engine.Parametrics().Drain();
            // Without this movement, the rollback check below would hold even if nothing had
            // happened.
            EXPECT_NE(CopyOrigins(array), origins) << "the copies moved";
        }
        if (kept) {
            ASSERT_TRUE(engine.Undo().UndoLast());
        }
        EXPECT_EQ(DocumentDifference(before, DumpApartFromCounters(doc())), "");
    }
}

TEST_F(ArrayObjectTest, ARegenerationThatChangesNothingLeavesTheCopiesAlone) {
    const RVHandle array = FlatArray(2, 2);
    const std::vector<RVHandle> copies = Copies(array);
    const std::vector<RVPoint3D> origins = CopyOrigins(array);
    // The journal is cleared so that only the two regenerations below are logged.
    engine.Journal().Regenerations().clear();
    Regenerate(array);
    Regenerate(array);
    EXPECT_EQ(Copies(array), copies);
    EXPECT_EQ(CopyOrigins(array), origins);
    // No copy was asked to regenerate: each already stood in its place.
    EXPECT_EQ(engine.Journal().Regenerations(), (std::vector<StandIn::ObjectId>{Id(array), Id(array)}));
    // A copy the user deleted comes back at the next regeneration.
    const RVHandle lost = Copies(array).front();
    // A 2 × 2 array with one copy deleted must come back to 4 copies at the next regeneration.
    ASSERT_TRUE(sdk.DeleteObject(lost, 1));
    Regenerate(array);
    EXPECT_EQ(Copies(array).size(), 4u);
}

TEST_F(ArrayObjectTest, TwoMembersGetTwoCopiesAtEachPosition) {
    const RVHandle small = Square({0, 0, 0});
    // 'tall' stands 300 higher than 'small', so its copies stand 300 above small's: 500 and 800
    // with the default box height of 1000.
    const RVHandle tall = Square({0, 0, 300});
    const RVHandle array = Convert({small, tall});
    SetCounts(array, 2, 1, 1);
    ASSERT_EQ(Copies(array).size(), 4u);
    // Each copy keeps serving its member across regenerations: the heights
    // of the copies at each position stay one of each.
    for (int round = 0; round < 2; ++round) {
        Edit(array, [](auto& p) { EXPECT_TRUE(p.Set(SharedParam::kLength, 2000 + 10)); });
        std::multiset<double> heights;
        for (RVHandle copy : Copies(array)) heights.insert(Offset(copy).z);
        EXPECT_EQ(heights.count(500), 2u);
        EXPECT_EQ(heights.count(800), 2u);
    }
}

TEST_F(ArrayObjectTest, APositionHandleSwitchesItsCopyOffAndOnInOneStepEach) {
    const RVHandle array = FlatArray(2, 2);
    StandIn::HandleHost& handles = engine.Handles();
    // Handle 8 + 1 stands on position (1, 2, 1).
    const auto view = handles.Hover(Id(array), 9);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->cursor, TXString(kMinusImage));
    EXPECT_EQ(view->hotSpot.x, 4);
    EXPECT_EQ(view->mode, 1);
    EXPECT_TRUE(handles.Hover(Id(array), 0)->cursor.IsEmpty());
    EXPECT_EQ(handles.Hover(Id(array), 0)->hotSpot.y, 10);
    EXPECT_EQ(handles.Hover(Id(array), 0)->hotSpot.x, 13);

    const std::string before = DumpApartFromCounters(doc());
    const size_t steps = Steps();
    // A click switches the position off as one step: 3 copies remain, and the exception is stored
    // as the 1-based index (1, 2, 1).
    EXPECT_FALSE(handles.Press(Id(array), 9));  // a click, no drag
    EXPECT_EQ(Steps(), steps + 1);
    EXPECT_EQ(Copies(array).size(), 3u);
    EXPECT_EQ(RVArrayObj(array).ReadExceptions(), (std::vector<RVPoint3D>{{1, 2, 1}}));
    EXPECT_EQ(handles.Hover(Id(array), 9)->cursor, TXString(kPlusImage));
    const std::string without = DumpApartFromCounters(doc());

    // A second click switches it back on. The two undos then step back through both states.
    EXPECT_FALSE(handles.Press(Id(array), 9));
    EXPECT_EQ(Copies(array).size(), 4u);
    EXPECT_TRUE(RVArrayObj(array).ReadExceptions().empty());
    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_EQ(DumpApartFromCounters(doc()), without);
    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_EQ(DumpApartFromCounters(doc()), before);
}

TEST_F(ArrayObjectTest, ExceptionsOutliveCountChangesAndTheResetButtonBringsThemBack) {
    const RVHandle array = FlatArray(3, 1);
    // Handle 8 + 2 is the third position of the 3 × 1 row; switching it off leaves 2 copies.
    ASSERT_FALSE(engine.Handles().Press(Id(array), 8 + 2));  // position (3, 1, 1)
    EXPECT_EQ(Copies(array).size(), 2u);
    // Lowering the count to 2 drops that position, but raising it back to 3 finds the exception
    // still stored.
    SetCounts(array, 2, 1, 1);
    SetCounts(array, 3, 1, 1);
    EXPECT_EQ(Copies(array).size(), 2u);  // the exception is still there

    CProviderShapePane_ArrayObject pane;
    ASSERT_TRUE(engine.Panes().Show(Id(array), &pane));
    const std::string before = DumpApartFromCounters(doc());
    // The reset button clears every exception as one undoable step.
    ASSERT_TRUE(engine.Panes().Press(pane.GetWidgetID("Button_ResetExceptions")));
    EXPECT_EQ(Copies(array).size(), 3u);
    EXPECT_TRUE(RVArrayObj(array).ReadExceptions().empty());
    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_EQ(DumpApartFromCounters(doc()), before);
}

TEST_F(ArrayObjectTest, ResettingTheObjectSettingsRemakesTheCopiesFromTheMembers) {
    const RVHandle array = FlatArray(2, 1);
    const RVHandle member = RVArrayObj(array).GetMembers().front();
    sdk.SetObjectSelected(member, 0);
    // A member changed after its copies exist reaches them only by a reset.
    const int32_t walls = sdk.CreateClass("Walls");
    ASSERT_TRUE(sdk.SetObjectClassId(member, walls));
    Regenerate(array);
    EXPECT_NE(sdk.GetObjectClassId(Copies(array).front()), walls);

    CProviderShapePane_ArrayObject pane;
    ASSERT_TRUE(engine.Panes().Show(Id(array), &pane));
    const std::vector<RVHandle> old = Copies(array);
    // The reset deletes the old copies, whose type codes become kNone, and makes new ones from the
    // member. The reset flag is then written back to false.
    ASSERT_TRUE(engine.Panes().Press(pane.GetWidgetID("Button_ResetObjectSettings")));
    ASSERT_EQ(Copies(array).size(), 2u);
    for (RVHandle copy : old) EXPECT_EQ(sdk.GetObjectTypeCode(copy), RVObjectType::kNone);
    for (RVHandle copy : Copies(array)) EXPECT_EQ(sdk.GetObjectClassId(copy), walls);
    EXPECT_FALSE(RVFC::RVObjects::RVParametricObj(array).Get(ArrayObjectParam::kResetObjectSettings));
}

TEST_F(ArrayObjectTest, ACountChangedInThePaneIsOneStepAndTheRowsFollowTheConfiguration) {
    const RVHandle array = FlatArray(2, 2);
    CProviderShapePane_ArrayObject pane;
    StandIn::ObjectInfoPalette& palette = engine.Panes();
    ASSERT_TRUE(palette.Show(Id(array), &pane));
    // A widget counts as visible only if the palette has it and shows it.
    const auto visible = [&](const char* name) {
        const StandIn::PaneWidget* widget = palette.Widget(pane.GetWidgetID(name));
        return widget && widget->IsVisible();
    };
    EXPECT_TRUE(visible("Length"));
    EXPECT_FALSE(visible("IterationDistance_X"));
    EXPECT_TRUE(visible("ControlObjectElevation"));
    EXPECT_TRUE(visible("Button_ManageDefault"));

    const std::string before = DumpApartFromCounters(doc());
    const size_t steps = Steps();
    // Typing 4 gives 4 × 2 = 8 copies in one step; the undo returns to 4.
    ASSERT_TRUE(palette.Type(pane.GetWidgetID("Iterations_X"), "4"));
    EXPECT_EQ(Steps(), steps + 1);
    EXPECT_EQ(Copies(array).size(), 8u);
    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_EQ(DumpApartFromCounters(doc()), before);
    EXPECT_EQ(Copies(array).size(), 4u);

    // The pane is shown again after the undo before more typing.
    ASSERT_TRUE(palette.Show(Id(array), &pane));
    // "By distance" swaps the length rows for the distance rows.
    ASSERT_TRUE(palette.Choose(pane.GetWidgetID("Configuration"), "By distance"));
    EXPECT_FALSE(visible("Length"));
    EXPECT_TRUE(visible("IterationDistance_Y"));
    // A box with a height and several levels switches the elevation on
    // itself, and the switch is no more offered.
    ASSERT_TRUE(palette.Type(pane.GetWidgetID("IterationDistance_Z"), "300"));
    // A z distance of 300 with 2 levels turns the elevation switch on and hides it.
    ASSERT_TRUE(palette.Type(pane.GetWidgetID("Iterations_Z"), "2"));
    EXPECT_FALSE(visible("ControlObjectElevation"));
}

TEST_F(ArrayObjectTest, TheDefaultsPaneOffersNoButtonsAndNoElevationSwitch) {
    // kFind fetches the object's stored defaults format; a pane shown for it hides the per-object
    // buttons and rows.
    const RVHandle format = sdk.GetParametricDefinition("RV_Array", RVParametricDefinitionMode::kFind);
    ASSERT_TRUE(format);
    CProviderShapePane_ArrayObject pane;
    ASSERT_TRUE(engine.Panes().Show(Id(format), &pane));
    for (const char* name : {"Button_ResetObjectSettings", "Button_ResetExceptions", "Button_ManageDefault",
                             "ControlObjectElevation", "IterationDistance_X"}) {
        const StandIn::PaneWidget* widget = engine.Panes().Widget(pane.GetWidgetID(name));
        ASSERT_TRUE(widget) << name;
        EXPECT_FALSE(widget->IsVisible()) << name;
    }
}

TEST_F(ArrayObjectTest, CountsBeyondTheBoundsAreRefusedWithAMessage) {
    const RVHandle array = FlatArray(2, 1);
    const std::vector<RVPoint3D> origins = CopyOrigins(array);
    // 1000 × 1000 × 1000 positions are refused. The alert's advice mentions 10000, and the copies
    // stay where they were.
    SetCounts(array, 1000, 1000, 1000);
    ASSERT_EQ(engine.Alerts().Entries().size(), 1u);
    EXPECT_EQ(engine.Alerts().Entries().back().message, TXString("The array has too many iterations."));
    EXPECT_NE(engine.Alerts().Entries().back().advice.str().find("10000"), std::string::npos);
    EXPECT_EQ(CopyOrigins(array), origins);
}

TEST_F(ArrayObjectTest, ARefusedCountAlertsWhenEnteredAndNotAtTheRecalculationsThatFollow) {
    const RVHandle array = FlatArray(2, 1);
    // An alert is raised when a refused count is entered, not on every recalculation that still
    // carries it.
    const auto alerts = [&] { return engine.Alerts().Entries().size(); };
    SetCounts(array, 1000, 1000, 1000);
    ASSERT_EQ(alerts(), 1u);
    Regenerate(array);
    Edit(array, [](auto& p) { EXPECT_TRUE(p.Set(SharedParam::kLength, 2000)); });
    EXPECT_EQ(alerts(), 1u) << "the same refused counts, recalculated";
    // Different refused counts alert again, and so does the same refused value entered after an
    // accepted count.
    SetCounts(array, 2000, 1000, 1000);
    EXPECT_EQ(alerts(), 2u) << "another refused count is entered";
    SetCounts(array, 2, 1, 1);
    SetCounts(array, 2000, 1000, 1000);
    EXPECT_EQ(alerts(), 3u) << "entered again after an accepted count";
}

TEST_F(ArrayObjectTest, CopiesFollowTheArraysHeightOnlyWithTheElevationSwitch) {
    const RVHandle array = Convert({Square({0, 0, 0})});
    Edit(array, [](auto& p) {
        // The switch is turned off together with a height of 600. The copy stays at z 500, where
        // the default 1000 high box put it.
        EXPECT_TRUE(p.Set(ArrayObjectParam::kControlObjectElevation, false));
        EXPECT_TRUE(p.Set(SharedParam::kHeight, 600));
    });
    // Z count 1 keeps the switch as it is: the copy keeps its own height.
    EXPECT_FALSE(RVFC::RVObjects::RVParametricObj(array).Get(ArrayObjectParam::kControlObjectElevation));
    EXPECT_EQ(CopyOrigins(array), (std::vector<RVPoint3D>{{500, 500, 500}}));  // made at the array's
    // Length 2000 moves the copy to x 1000 because its position follows the box; its height of 500
    // does not change.
    Edit(array, [](auto& p) { EXPECT_TRUE(p.Set(SharedParam::kLength, 2000)); });
    EXPECT_EQ(CopyOrigins(array), (std::vector<RVPoint3D>{{1000, 500, 500}}));
    Edit(array, [](auto& p) { EXPECT_TRUE(p.Set(SharedParam::kHeight, 1200)); });
    EXPECT_EQ(CopyOrigins(array), (std::vector<RVPoint3D>{{1000, 500, 500}}));  // kept
    // Several levels switch it on for good.
    SetCounts(array, 1, 1, 2);
    EXPECT_TRUE(RVFC::RVObjects::RVParametricObj(array).Get(ArrayObjectParam::kControlObjectElevation));
    EXPECT_EQ(CopyOrigins(array), (std::vector<RVPoint3D>{{1000, 500, 400}, {1000, 500, 800}}));
    // The outline of a box with a height: bottom, four verticals, top.
    EXPECT_EQ(RVFC::RVObjects::RVGroupObj(sdk.GetParametricStoredGroup(array)).GetMembers().size(), 6u);
}

TEST_F(ArrayObjectTest, DraggingACornerResizesTheBoxAlongTheArraysOwnAxes) {
    const RVHandle array = FlatArray(1, 1);
    sdk.SetCurrentViewCode(7, 0);
    StandIn::HandleHost& handles = engine.Handles();
    // Corner 0 by (+100, +50): smaller, and the array moves with the corner.
    ASSERT_TRUE(handles.Press(Id(array), 0));
    ASSERT_TRUE(handles.DragBy({100, 50, 0}));
    EXPECT_EQ(handles.Preview().size(), 4u);  // the bottom rectangle only
    EXPECT_EQ(handles.Preview().front(), (RVLine3D{{100, 50, 0}, {100, 1000, 0}}));
    ASSERT_TRUE(handles.Release());
    double length = 0, width = 0, height = 0;
    RVArrayObj(array).GetBoxSize(length, width, height);
    EXPECT_EQ(length, 900);
    EXPECT_EQ(width, 950);
    EXPECT_EQ(Offset(array), (RVPoint3D{100, 50, 0}));
    EXPECT_EQ(CopyOrigins(array), (std::vector<RVPoint3D>{{550, 525, 0}}));
    EXPECT_EQ(engine.Undo().History().back().name, TXString("Edit Handle"));

    // Corner 2 the same way: larger, and the array stays.
    ASSERT_TRUE(handles.Press(Id(array), 2));
    ASSERT_TRUE(handles.DragBy({100, 50, 0}));
    ASSERT_TRUE(handles.Release());
    RVArrayObj(array).GetBoxSize(length, width, height);
    EXPECT_EQ(length, 1000);
    EXPECT_EQ(width, 1000);
    EXPECT_EQ(Offset(array), (RVPoint3D{100, 50, 0}));

    // Turned a quarter, the array's x runs along the drawing's y: a drag of
    // corner 2 along y lengthens it.
    ASSERT_TRUE(engine.Parametrics().Rotate(Id(array), 90, {100, 50}));
    ASSERT_TRUE(handles.Press(Id(array), 2));
    ASSERT_TRUE(handles.DragBy({0, 200, 0}));
    ASSERT_TRUE(handles.Release());
    RVArrayObj(array).GetBoxSize(length, width, height);
    EXPECT_NEAR(length, 1200, 1e-9);
    EXPECT_NEAR(width, 1000, 1e-9);
}

TEST_F(ArrayObjectTest, ThePlanShowsTheCopiesWhereTheyStand) {
    FlatArray(2, 1);
    // Each copy's square, 100 wide, around its position.
    std::vector<double> centres;
    for (const StandIn::Geometry::PlanItem& item : StandIn::DrawingPlan(doc())) {
        // Only items with a ring of at least 4 points and a width of exactly 100 count as a copy's
        // square.
        if (item.rings.empty() || item.rings.front().size() < 4) continue;
        double left = 1e9, right = -1e9;
        for (const RVPoint2D& p : item.rings.front()) {
            left = std::min(left, p.x);
            right = std::max(right, p.x);
        }
        if (std::abs(right - left - 100) < 1e-6) centres.push_back((left + right) / 2);
    }
    std::sort(centres.begin(), centres.end());
    ASSERT_EQ(centres.size(), 2u);
    // Two positions along a 1000 side, at 1000/3 and 2000/3.
    EXPECT_NEAR(centres[0], 1000.0 / 3, 1e-6);
    EXPECT_NEAR(centres[1], 2000.0 / 3, 1e-6);
}

TEST_F(ArrayObjectTest, TheCornersOfABoxGivenByDistanceCannotBeDragged) {
    const RVHandle array = FlatArray(2, 1);
    // With the configuration set to "1", a press on a corner starts no drag.
    Edit(array, [](auto& p) { EXPECT_TRUE(p.Set(ArrayObjectParam::kConfiguration, "1")); });
    EXPECT_FALSE(engine.Handles().Press(Id(array), 2));
    EXPECT_FALSE(engine.Handles().Dragging());
}

TEST_F(ArrayObjectTest, TheUpdateSupportRegeneratesAnArrayOnAnEventOfKindSix) {
    const RVHandle array = FlatArray(2, 1);
    // The update support must be started before events reach it.
    engine.Updates().Start();
    const RVHandle copy = Copies(array).front();
    // The copy is knocked to the identity matrix, so the regeneration must visibly put it back.
    sdk.SetObjectMatrix(copy, RVTransformMatrix{});  // knocked out of place
    engine.Journal().Regenerations().clear();
    {
        const StandIn::HostCall call(engine.Parametrics());
        // A kChanged event triggers no regeneration.
        engine.Updates().RaiseObjectEvent(array, RerureVidez::Extension::RVObjectEvent::kChanged);
    }
    EXPECT_TRUE(engine.Journal().Regenerations().empty());
    {
        const StandIn::HostCall call(engine.Parametrics());
        // A k6 event regenerates the array first and puts the copy back at (1000/3, 500).
        engine.Updates().RaiseObjectEvent(array, RerureVidez::Extension::RVObjectEvent::k6);
    }
    ASSERT_FALSE(engine.Journal().Regenerations().empty());
    EXPECT_EQ(engine.Journal().Regenerations().front(), Id(array));
    EXPECT_NEAR(Offset(copy).x, 1000.0 / 3, 1e-9);
    EXPECT_EQ(Offset(copy).y, 500);
}

TEST_F(ArrayObjectTest, ASavedArrayKeepsItsCopiesAndExceptions) {
    const RVHandle array = FlatArray(2, 2);
    // Handle 8 switches off the first of the four positions, leaving 3 copies before the save.
    ASSERT_FALSE(engine.Handles().Press(Id(array), 8));
    ASSERT_TRUE(SaveAndReopen(engine));
    const std::set<RVHandle> arrays = Arrays();
    ASSERT_EQ(arrays.size(), 1u);
    const RVHandle reopened = *arrays.begin();
    const std::vector<RVHandle> copies = Copies(reopened);
    EXPECT_EQ(copies.size(), 3u);
    // After reopening, a regeneration keeps the same copy handles, and the stored exception
    // survives.
    Regenerate(reopened);
    EXPECT_EQ(Copies(reopened), copies);
    EXPECT_EQ(RVArrayObj(reopened).ReadExceptions().size(), 1u);
}

}  // namespace array_object_tests
