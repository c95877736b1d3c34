/*
 * Tests the component menu commands end to end on a drawing fixture, checking the document dump,
 * the alert log and the undo history. Convert To MEP Component turns selected lines into
 * components of the discipline and type chosen by the menu item. It deselects sources of other
 * kinds and reports them. Manage Insulation writes or clears insulation and lining fields on the
 * selected components. Each change is one undo step that restores the dump exactly. Cancelling,
 * selecting nothing, or an object that cannot take a field leaves no change and no step.
 */
#include <gtest/gtest.h>

#include "ComponentDrawingFixture.h"
#include "StrictFields.h"
#include "core/records/ComponentCodes.h"
#include "core/records/SharedParams.h"
#include "dialogs/settings/CMEPSettingsDialog_SelectInsulation.h"
#include "rvfc/RVParametricObj.h"
#include "rvfc/RVRecordFormatObj.h"
#include "settings/FamilyTypes.h"
#include "settings/InsulationTypes.h"

using namespace Norvaskel;
using RVFC::RVObjects::RVParametricObj;

namespace {

// The document equals the dump taken before; on a difference, the lines
// round the first one that differs.
::testing::AssertionResult Unchanged(StandIn::Engine& engine, const std::string& before) {
    // On a mismatch the helper finds the first differing character and prints up to 500 characters
    // of each dump from 300 before it. A difference at 1000 prints characters 700 to 1199, and one
    // within the first 300 prints from 0.
    const std::string now = engine.GetDocument().Dump();
    if (now == before) return ::testing::AssertionSuccess();
    size_t at = 0;
    while (at < now.size() && at < before.size() && now[at] == before[at]) ++at;
    const size_t from = at > 300 ? at - 300 : 0;
    return ::testing::AssertionFailure() << "was ..." << before.substr(from, 500) << "\nnow ..."
                                         << now.substr(from, 500);
}

class ConvertToComponentTest : public ComponentDrawingFixture {
protected:
    std::vector<RVHandle> Components(Discipline discipline) {
        std::vector<RVHandle> out;
        return CollectMEPComponentHandles(out, discipline);
    }
    // Only entries of kind Error count, so notes and warnings do not change the totals.
    size_t Errors() {
        size_t count = 0;
        for (const auto& entry : engine.Alerts().Entries())
            count += entry.kind == StandIn::AlertLog::Kind::Error ? 1 : 0;
        return count;
    }
};

TEST_F(ConvertToComponentTest, ALineBecomesAComponentAndAnObjectOfAnotherKindIsDeselectedAndReported) {
    (void)GetDuctingFamilyTypesFormat();
    const RVHandle line = sdk.CreateLine2D({0, 0}, {3000, 0});
    const RVHandle locus = sdk.CreateLocus3D({10, 10, 0});
    sdk.SetObjectSelected(line, 1);
    sdk.SetObjectSelected(locus, 1);
    const std::string before = doc().Dump();

    // Menu item 3 makes a ducting component.
    ASSERT_TRUE(engine.Menus().Run("ConvertToMEPComponent", 3));

    const auto ducts = Components(Discipline::kDucting);
    ASSERT_EQ(ducts.size(), 1u);
    EXPECT_EQ(RVParametricObj(ducts[0]).Get(SharedParam::kComponentType), "2");
    EXPECT_FALSE(sdk.IsObjectSelected(locus));
    EXPECT_TRUE(sdk.IsObjectSelected(line));
    ASSERT_EQ(Errors(), 2u);
    const TXString advice = engine.Alerts().Entries().back().advice;
    // rfind at position 0 tests whether the advice starts with three blanks, and the count
    // requires exactly six line breaks.
    EXPECT_EQ(advice.str().rfind("   ", 0), 0u);
    EXPECT_EQ(std::count(advice.str().begin(), advice.str().end(), '\n'), 6);

    // Conversion, deselection and reports together form one named step, and undoing it restores
    // the full dump.
    ASSERT_FALSE(engine.Undo().History().empty());
    EXPECT_EQ(engine.Undo().History().back().name, "Convert To MEP Component");
    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_TRUE(Unchanged(engine, before));
}

TEST_F(ConvertToComponentTest, EachItemMakesItsDisciplineAndKindAndOtherItemsNothing) {
    struct Case {
        int32_t item;
        Discipline discipline;
        const char* type;
    };
    // Each menu item pairs with the discipline and component type it must make.
    for (const Case c : {Case{1, Discipline::kPiping, "2"}, Case{2, Discipline::kPiping, "3"},
                         Case{4, Discipline::kDucting, "3"}, Case{5, Discipline::kCableCarrier, "2"}}) {
        const RVHandle line = sdk.CreateLine2D({0, 0}, {1000, 1000});
        sdk.SetObjectSelected(line, 1);
        // Counting before and after each run means components from earlier cases do not affect the
        // check.
        const size_t before = Components(c.discipline).size();
        ASSERT_TRUE(engine.Menus().Run("ConvertToMEPComponent", c.item));
        const auto made = Components(c.discipline);
        ASSERT_EQ(made.size(), before + 1) << c.item;
        EXPECT_EQ(RVParametricObj(made.back()).Get(SharedParam::kComponentType), c.type) << c.item;
        // The line is deselected so the next case converts only its own new line.
        sdk.SetObjectSelected(line, 0);
    }
    const std::string before = doc().Dump();
    sdk.SetObjectSelected(sdk.CreateLine2D({0, 0}, {1000, 0}), 1);
    const std::string selected = doc().Dump();
    // Item 6 and the group command's item 1 still return true, yet the document must stay as it
    // was after the line was selected.
    ASSERT_TRUE(engine.Menus().Run("ConvertToMEPComponent", 6));
    ASSERT_TRUE(engine.Menus().Run("ConvertToMEPComponentGroup", 1));
    EXPECT_TRUE(Unchanged(engine, selected));
    // before and selected differ by the new selected line, which shows the comparison covers that
    // line.
    EXPECT_NE(before, selected);
}

TEST_F(ConvertToComponentTest, ASourceLyingAtLeastOneAboveItsLayerRaisesTheComponent) {
    // One height below 1 and one above it, both checked to lie once at the source's height.
    for (const double height : {0.5, 2.0}) {
        const RVHandle line = sdk.CreateLine2D({0, 0}, {1000, 0});
        RVTransformMatrix matrix;
        matrix.offset.z = height;
        sdk.SetObjectMatrix(line, matrix);
        sdk.SetObjectSelected(line, 1);
        const size_t before = Components(Discipline::kDucting).size();
        ASSERT_TRUE(engine.Menus().Run("ConvertToMEPComponent", 3));
        const auto made = Components(Discipline::kDucting);
        ASSERT_EQ(made.size(), before + 1);
        RVTransformMatrix placed;
        sdk.GetObjectMatrix(made.back(), placed);
        // The curve keeps the source's height here; the command adds nothing
        // to it, so the component lies once at that height, never twice.
        EXPECT_NEAR(placed.offset.z, height, 1e-9) << height;
        sdk.SetObjectSelected(line, 0);
    }
}

// With nothing selected the command logs exactly one error and opens no undo step.
TEST_F(ConvertToComponentTest, NothingSelectedShowsTheAlertAndOpensNoStep) {
    const size_t steps = engine.Undo().History().size();
    ASSERT_TRUE(engine.Menus().Run("ConvertToMEPComponent", 1));
    EXPECT_EQ(Errors(), 1u);
    EXPECT_EQ(engine.Undo().History().size(), steps);
}

// Two ducts 400 x 200 of ducting, both selected, with an insulation type
// "Mineral wool" whose ranges start at 0 and 300.
class ManageInsulationTest : public ComponentDrawingFixture {
protected:
    // Both ducts are made before the insulation type, and both are selected for the commands.
    ManageInsulationTest() {
        first = Run(Discipline::kDucting, {{0, 0, 0}, {2000, 0, 0}}, "400", "200", ComponentType::kSegmentGroup);
        second = Run(Discipline::kDucting, {{0, 1000, 0}, {2000, 1000, 0}}, "400", "200", ComponentType::kSegmentGroup);
        InsulationRecord wool;
        wool.Name = "Mineral wool";
        // A duct whose size is at least 0 takes 20, and at least 300 takes 40.
        InsulationRangeList ranges{{0, 20, -1}, {300, 40, -1}};
        AddInsulation(Discipline::kDucting, wool, ranges);
        // The id is read back from the record after AddInsulation.
        woolId = wool.ID;
        sdk.SetObjectSelected(first, 1);
        sdk.SetObjectSelected(second, 1);
    }

    // Reads a typed parameter from any component handle.
    template <typename T>
    static T ParamOf(RVHandle object, const RVFC::RVParam<T>& param) {
        return RVParametricObj(object).Get(param);
    }

    RVHandle first = nullptr;
    RVHandle second = nullptr;
    int32_t woolId = -1;
};

TEST_F(ManageInsulationTest, AddingInsulationWritesTheChosenTypeAndThicknessOnEverySelectedObjectInOneStep) {
    // A third duct, left unselected, must keep its insulation id of -1.
    const RVHandle unselected =
        Run(Discipline::kDucting, {{0, 3000, 0}, {2000, 3000, 0}}, "400", "200", ComponentType::kSegmentGroup);
    // The host loads the insulation object's type when the first body is
    // made; that is the host's, not the command's.
    engine.Parametrics().EnsureDefinition(doc(), "NK_Insulation");
    const std::string before = doc().Dump();
    using Dialog = CMEPSettingsDialog_SelectInsulation;
    double shownThickness = -1;
    // The script records the thickness the dialog shows, then presses OK.
    engine.Dialogs().Script(
        StandIn::DialogScript()
            .Check([&](const StandIn::DialogModel& dialog) { shownThickness = dialog.Find(Dialog::kThickness)->real; })
            .OK());
    ASSERT_TRUE(engine.Menus().Run("tz_ManageInsulation", 1));
    // The outer width 400 lies in the range from 300.
    EXPECT_DOUBLE_EQ(shownThickness, 40);
    for (const RVHandle duct : {first, second}) {
        EXPECT_EQ(ParamOf(duct, SharedParam::kInsulationID), woolId);
        EXPECT_DOUBLE_EQ(ParamOf(duct, SharedParam::kInsulationThickness), 40);
    }
    // Only selected components change.
    EXPECT_EQ(ParamOf(unselected, SharedParam::kInsulationID), -1);
    EXPECT_EQ(engine.Undo().History().back().name, "Modify Insulation");
    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_TRUE(Unchanged(engine, before));
}

TEST_F(ManageInsulationTest, CancellingTheChoiceChangesNothingAndOpensNoStep) {
    // Set on the first duct only, so the second staying false shows that cancelling copied nothing
    // across.
    EXPECT_TRUE(RVParametricObj(first).Set(SharedParam::kInsulationThicknessByRange, true));
    const std::string before = doc().Dump();
    const size_t steps = engine.Undo().History().size();
    engine.Dialogs().Script(StandIn::DialogScript().Cancel());
    ASSERT_TRUE(engine.Menus().Run("tz_ManageInsulation", 1));
    EXPECT_TRUE(Unchanged(engine, before));
    EXPECT_EQ(engine.Undo().History().size(), steps);
    EXPECT_FALSE(ParamOf(second, SharedParam::kInsulationThicknessByRange));
}

TEST_F(ManageInsulationTest, RemovingInsulationClearsTypeAndThicknessAndKeepsTheRangeFlag) {
    for (const RVHandle duct : {first, second}) {
        EXPECT_TRUE(RVParametricObj(duct).Set(SharedParam::kInsulationID, woolId));
        EXPECT_TRUE(RVParametricObj(duct).Set(SharedParam::kInsulationThickness, 30));
        EXPECT_TRUE(RVParametricObj(duct).Set(SharedParam::kInsulationThicknessByRange, true));
    }
    // Item 3 removes insulation: the id becomes -1 and the thickness 0, while the by-range flag
    // stays set.
    ASSERT_TRUE(engine.Menus().Run("tz_ManageInsulation", 3));
    for (const RVHandle duct : {first, second}) {
        EXPECT_EQ(ParamOf(duct, SharedParam::kInsulationID), -1);
        EXPECT_DOUBLE_EQ(ParamOf(duct, SharedParam::kInsulationThickness), 0);
        EXPECT_TRUE(ParamOf(duct, SharedParam::kInsulationThicknessByRange));
    }
}

TEST_F(ManageInsulationTest, AnObjectThatRefusesTheChangeTakesTheWholeStepBack) {
    // One layer per case: the type loses the field the removal writes last,
    // as in a document of an older version.
    struct Case {
        int32_t item;
        const char* field;
    };
    // For each case the field is deleted from the shared format before the run. The run then fails
    // on both ducts, the dump returns to before, and no step is added to the history.
    for (const Case c :
         {Case{3, SharedParam::kInsulationThickness.name}, Case{4, SharedParam::kLiningThickness.name}}) {
        SCOPED_TRACE(c.field);
        for (const RVHandle duct : {first, second}) {
            EXPECT_TRUE(RVParametricObj(duct).Set(SharedParam::kInsulationID, woolId));
            EXPECT_TRUE(RVParametricObj(duct).Set(SharedParam::kLiningID, 1));
        }
        // Both ducts use the first duct's format, so deleting the field affects them both.
        RVFC::RVObjects::RVRecordFormatObj format{RVParametricObj(first).GetFormatName()};
        ASSERT_TRUE(format.DeleteField(format.GetFieldIndex(c.field)));
        const std::string before = doc().Dump();
        const size_t steps = engine.Undo().History().size();
        ASSERT_TRUE(engine.Menus().Run("tz_ManageInsulation", c.item));
        (void)TakeUnknownFieldNotes(engine);
        EXPECT_TRUE(Unchanged(engine, before));
        EXPECT_EQ(engine.Undo().History().size(), steps);
    }
}

TEST_F(ManageInsulationTest, NoComponentSelectedFirstShowsTheAlertAndChangesNothing) {
    sdk.SetObjectSelected(first, 0);
    sdk.SetObjectSelected(second, 0);
    const std::string before = doc().Dump();
    const size_t alerts = engine.Alerts().Entries().size();
    // Item 3 with nothing selected adds one alert and no change.
    ASSERT_TRUE(engine.Menus().Run("tz_ManageInsulation", 3));
    EXPECT_TRUE(Unchanged(engine, before));
    EXPECT_EQ(engine.Alerts().Entries().size(), alerts + 1);
}

}  // namespace
