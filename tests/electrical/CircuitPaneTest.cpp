/*
 * Drives the electrical circuit's object info pane through the engine's palette and checks which
 * rows it shows, how its tag stepper walks the circuit's members, and what its alignment, system
 * and defaults buttons write. Each test builds circuits with the fixture's MakeCircuit and shows
 * one object with Show. It then acts through the palette (Step, Choose, Press), or calls the
 * pane's OnWidgetEvent directly inside a HostCall scope. Every helper looks widgets up by name
 * through the pane's widget IDs, so a row the pane never declared reads as neither visible nor
 * enabled. Undo history sizes and document dumps taken before an action prove that cancelled or
 * undone edits leave nothing behind.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "CircuitObjectFixture.h"
#include "DocumentChecks.h"
#include "electrical/circuits/CProviderShapePane_ElectricalCircuit.h"
#include "model/circuits/CircuitParams.h"
#include "model/connectors/ConnectorParams.h"
#include "rvfc/RVParametricObj.h"
#include "settings/ElectricalFamilyTypeSettings.h"
#include "settings/FamilyTypeSettings.h"
#include "systems/IMEPSystemSupport.h"
#include "ui/dialogs/CAlignmentDialog.h"

using namespace Norvaskel;
using RVFC::RVObjects::RVParametricObj;
using StandIn::DialogScript;
using StandIn::ObjectId;

namespace {

// The alignment dialog's button of code 13 (top row, right).
constexpr int32_t kTopRightButton = 5;

}  // namespace

// Holds one pane for the whole test, and its helpers all resolve widget names through that pane's
// IDs.
class CircuitPaneTest : public CircuitObjectFixture {
protected:
    StandIn::ObjectInfoPalette& palette() { return engine.Panes(); }
    // Resolves the handle to the engine's object ID before showing, because the palette works on
    // IDs while the tests hold handles.
    bool Show(RVHandle object) { return palette().Show(engine.Resolve(object), &pane); }
    // Returns null when the pane declared no widget of that name; Visible and Enabled below read
    // that as false rather than failing.
    const StandIn::PaneWidget* Widget(const char* name) { return palette().Widget(pane.GetWidgetID(name)); }
    bool Visible(const char* name) {
        const StandIn::PaneWidget* widget = Widget(name);
        return widget && widget->IsVisible();
    }
    bool Enabled(const char* name) {
        const StandIn::PaneWidget* widget = Widget(name);
        return widget && widget->IsEnabled();
    }
    // Every step goes through Btn_ManageTag, the tag stepper; action is an RVStepperAction code.
    bool Step(int32_t action) { return palette().Step(pane.GetWidgetID("Btn_ManageTag"), action); }
    RVPoint3D Marked() {
        // Yields (-1, -1, -1) when none or several points are marked, so a comparison with a tag
        // position fails instead of indexing an empty list.
        return palette().MarkedPoints().size() == 1 ? palette().MarkedPoints()[0] : RVPoint3D{-1, -1, -1};
    }
    // Writes the code into the electrical family type's saved settings; an existing circuit only
    // takes it up once recalculated, which is why Recalculate follows in the test.
    void PrescribeTagAlignment(int32_t familyType, int32_t code) {
        ElectricalFamilyTypeSettings settings;
        ReadElectricalFamilyTypeSettings(familyType, settings);
        settings.TagAlignment = code;
        settings.Save();
    }
    void Recalculate(RVHandle object) {
        // The HostCall scope wraps the reset the way the host wraps its calls, so the
        // recalculation it asks for runs when the scope ends.
        const StandIn::HostCall call(engine.Parametrics());
        gSDK->ResetObject(object);
    }

    // Kept across every Show in a test; the stepper test builds a second pane when it needs one
    // that has never stepped.
    CProviderShapePane_ElectricalCircuit pane;
};

// The setUp lambdas run in the listed order and change palette attach flags and saved family-type
// settings, so moving a case can change the state later cases start from.
TEST_F(CircuitPaneTest, TheRowsShownFollowTheAttachmentTheSystemAndTheAlignmentRules) {
    // The order here gives each Case::shown entry its meaning: entry i is the visibility of
    // rows[i].
    const char* rows[] = {"Btn_EditSystem",      "Btn_TagAlignment", "Btn_ManageTag",    "__CircuitTag_HAlign",
                          "__CircuitTag_VAlign", "Separator1",       "Btn_SetupDefaults"};
    struct Case {
        const char* what;
        std::function<RVHandle()> setUp;  // the object shown
        std::vector<bool> shown;          // in the order of `rows`
        bool switchEnabled;
    };
    const Circuit manual = MakeCircuit("C1", 3);
    // Only this circuit gets kAutoAlignTag set, which swaps Btn_ManageTag and the two manual
    // alignment rows for Btn_TagAlignment.
    const Circuit automatic = MakeCircuit("C2", 2, 2000);
    EXPECT_TRUE(RVParametricObj(automatic.object).Set(CircuitParam::kAutoAlignTag, true));
    const std::vector<Case> cases{
        {"switch off", [&] { return manual.object; }, {true, false, true, true, true, true, true}, true},
        {"switch on", [&] { return automatic.object; }, {true, true, false, false, false, true, true}, true},
        {"system missing",
         [&] {
             // A bare circuit pointed at system ID 99, which no test adds, so the pane finds no
             // system and hides every row that depends on one.
             const RVHandle orphan = gSDK->CreateParametricAtPoint(kCircuitName, 0, 0, 0, 0);
             EXPECT_TRUE(RVParametricObj(orphan).Set(CircuitParam::kSystemID, 99));
             return orphan;
         },
         {false, false, false, false, false, true, true},
         true},
        {"not attached",
         [&] {
             // With every attach flag cleared the pane keeps only Btn_SetupDefaults.
             palette().SetAttachFlags({0, 0, 0, 0, 0, 0});
             return manual.object;
         },
         {false, false, false, false, false, false, true},
         true},
        {"defaults",
         [&] {
             palette().SetAttachFlags({0, 1, 0, 0, 0, 0});
             // Shows the circuit type's definition object, that is the defaults, with only the
             // second attach flag set; there even the defaults button is hidden.
             return handle(engine.Parametrics().EnsureDefinition(doc(), kCircuitName));
         },
         {false, false, false, false, false, false, false},
         true},
        {"alignment prescribed",
         [&] {
             // Code 31 prescribed for family type 0 and pulled into the manual circuit by
             // recalculation forces its kAutoAlignTag on, checked after the loop, and locks the
             // AutoAlignTag switch.
             PrescribeTagAlignment(0, 31);
             Recalculate(manual.object);
             return manual.object;
         },
         {true, false, false, false, false, true, true},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Show(c.setUp()));
        for (size_t i = 0; i < std::size(rows); ++i) EXPECT_EQ(Visible(rows[i]), c.shown[i]) << rows[i];
        EXPECT_EQ(Enabled("AutoAlignTag"), c.switchEnabled);
        // UID and Type stay read-only in every case.
        EXPECT_FALSE(Enabled("UID"));
        EXPECT_FALSE(Enabled("Type"));
    }
    EXPECT_TRUE(RVParametricObj(manual.object).Get(CircuitParam::kAutoAlignTag)) << "forced by the family type";
}

// All steps run on one pane, so each expectation depends on where the step before left the current
// member: ShowCurrent 0, Next 0, Previous wraps to 2, Next wraps to 0, Next 1.
TEST_F(CircuitPaneTest, TheStepperWalksTheTagsFromTheFirstAndMarksEachTagWhereItIsDrawn) {
    const Circuit circuit = MakeCircuit("C1", 3);
    ASSERT_TRUE(Show(circuit.object));
    // Member i's tag lies at (10 i, 100 + 10 i) from its connector, the
    // fixture of member i at (1000 (i + 1), 0).
    const auto tagOf = [](int member) {
        // Adds member i's tag offset to its fixture position; for member 1 that is (1000 * 2 + 10,
        // 100 + 10) = (2010, 110).
        return RVPoint3D{1000.0 * (member + 1) + 10 * member, 100.0 + 10 * member, 0};
    };

    ASSERT_TRUE(Step(RVStepperAction::kShowCurrent));
    EXPECT_EQ(Marked(), tagOf(0)) << "2^64 - 1 is member 0 of three";
    ASSERT_TRUE(Step(RVStepperAction::kNext));
    EXPECT_EQ(Marked(), tagOf(0)) << "the first step forward shows the first member";
    EXPECT_EQ(pane.GetCurrentMember(), circuit.connectors[0]);
    ASSERT_TRUE(Step(RVStepperAction::kPrevious));
    // Previous from member 0 wraps to member 2, the last of three.
    EXPECT_EQ(Marked(), tagOf(2)) << "back from the first shows the last";
    ASSERT_TRUE(Step(RVStepperAction::kNext));
    // From member 2, the first Next wraps to 0 and the second reaches 1.
    ASSERT_TRUE(Step(RVStepperAction::kNext));
    EXPECT_EQ(Marked(), tagOf(1));
    // Cancel ends stepping and clears the mark but leaves member 1 current.
    ASSERT_TRUE(Step(RVStepperAction::kCancel));
    EXPECT_TRUE(palette().SteppingEnded());
    EXPECT_TRUE(palette().MarkedPoints().empty());
    EXPECT_EQ(pane.GetCurrentMember(), circuit.connectors[1]);

    // A pane made afresh shows member 3 of four first.
    const Circuit four = MakeCircuit("C2", 4, 3000);
    CProviderShapePane_ElectricalCircuit fresh;
    ASSERT_TRUE(palette().Show(engine.Resolve(four.object), &fresh));
    // Steps through the fresh pane's own widget ID, since the fixture's Step helper is bound to
    // `pane`.
    ASSERT_TRUE(palette().Step(fresh.GetWidgetID("Btn_ManageTag"), RVStepperAction::kShowCurrent));
    EXPECT_EQ(fresh.GetCurrentMember(), four.connectors[3]);
}

// After two Next steps member 1 is current. Choosing Bottom writes "5" to that connector only,
// while the others keep "3", which the pane showed as Center, and the circuit's own kTextVAlign is
// untouched.
TEST_F(CircuitPaneTest, TheTagRowsShowAndSetTheCurrentMembersAlignmentAndNothingOfTheCircuit) {
    const Circuit circuit = MakeCircuit("C1", 3);
    ASSERT_TRUE(Show(circuit.object));
    ASSERT_TRUE(Step(RVStepperAction::kNext));
    ASSERT_TRUE(Step(RVStepperAction::kNext));  // member 1
    EXPECT_EQ(Widget("__CircuitTag_VAlign")->ShownText(), TXString("Center"));
    EXPECT_EQ(Widget("__CircuitTag_HAlign")->ShownText(), TXString("Center"));
    // The snapshot is taken after stepping, so the undo check below covers only the alignment
    // choice.
    const std::string before = DumpApartFromCounters(doc());
    const TXString circuitAlignment = RVParametricObj(circuit.object).Get(CircuitParam::kTextVAlign);

    ASSERT_TRUE(palette().Choose(pane.GetWidgetID("__CircuitTag_VAlign"), "Bottom"));
    EXPECT_EQ(RVParametricObj(circuit.connectors[1]).Get(ConnectorParam::kCircuitTagVAlign), TXString("5"));
    EXPECT_EQ(RVParametricObj(circuit.connectors[0]).Get(ConnectorParam::kCircuitTagVAlign), TXString("3"));
    EXPECT_EQ(RVParametricObj(circuit.connectors[2]).Get(ConnectorParam::kCircuitTagVAlign), TXString("3"));
    EXPECT_EQ(RVParametricObj(circuit.object).Get(CircuitParam::kTextVAlign), circuitAlignment);
    EXPECT_EQ(Widget("__CircuitTag_VAlign")->ShownText(), TXString("Bottom"));

    // A single undo reverts the whole choice, so the dump matches the snapshot again.
    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_EQ(DocumentDifference(before, DumpApartFromCounters(doc())), "");
}

// Both circuits have kAutoAlignTag set, so Btn_TagAlignment is the row shown. The test runs three
// presses: a cancelled dialog, OK through the palette, and OK through a direct OnWidgetEvent with
// walkNext set.
TEST_F(CircuitPaneTest, TheAlignmentButtonWritesTheChosenCodeToTheShownCircuitAndTheWalksSelection) {
    const Circuit first = MakeCircuit("C1", 1);
    const Circuit second = MakeCircuit("C2", 1, 2000);
    for (const RVHandle object : {first.object, second.object})
        EXPECT_TRUE(RVParametricObj(object).Set(CircuitParam::kAutoAlignTag, true));
    ASSERT_TRUE(Show(first.object));
    // The undo history size before any press; a cancelled dialog must leave it unchanged.
    const size_t steps = engine.Undo().History().size();

    // Cancelled: nothing changes, no step is kept.
    engine.Dialogs().Script(DialogScript().Click(kTopRightButton).Cancel());
    ASSERT_TRUE(palette().Press(pane.GetWidgetID("Btn_TagAlignment")));
    // 22 is what each circuit holds before any dialog, and it is expected back after the cancel
    // and after the undo.
    EXPECT_EQ(RVParametricObj(first.object).Get(CircuitParam::kTagAlignment), 22);
    EXPECT_EQ(engine.Undo().History().size(), steps);

    // The palette walks no further than the shown circuit.
    engine.Dialogs().Script(DialogScript().Click(kTopRightButton).OK());
    ASSERT_TRUE(palette().Press(pane.GetWidgetID("Btn_TagAlignment")));
    EXPECT_EQ(RVParametricObj(first.object).Get(CircuitParam::kTagAlignment), 13);
    EXPECT_EQ(RVParametricObj(second.object).Get(CircuitParam::kTagAlignment), 22);
    // The last recalculation is the shown circuit, so the written code is also redrawn.
    EXPECT_EQ(engine.Parametrics().Recalculations().back(), engine.Resolve(first.object));
    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_EQ(RVParametricObj(first.object).Get(CircuitParam::kTagAlignment), 22);

    // A walk forward reaches every further selected object that has the
    // parameter; the fixture between them keeps its values.
    for (const RVHandle object : {first.devices[0], first.object, second.devices[0], second.object})
        gSDK->SetObjectSelected(object, 0);
    // The second circuit's device sits between the two circuits in the selection; it lacks
    // kTagAlignment and must be passed over.
    for (const RVHandle object : {first.object, second.devices[0], second.object}) gSDK->SetObjectSelected(object, 1);
    engine.Dialogs().Script(DialogScript().Click(kTopRightButton).OK());
    WidgetEventMessage event;
    event.widgetID = pane.GetWidgetID("Btn_TagAlignment");
    event.walkNext = true;
    // Starts true so that the false read below shows the pane itself cleared it.
    bool recalculate = true;
    bool accepted = false;
    {
        // The direct call runs inside a HostCall, as the palette's own calls do.
        const StandIn::HostCall call(engine.Parametrics());
        pane.OnWidgetEvent(event, recalculate, accepted);
    }
    EXPECT_TRUE(accepted);
    EXPECT_FALSE(recalculate);
    EXPECT_EQ(RVParametricObj(first.object).Get(CircuitParam::kTagAlignment), 13);
    EXPECT_EQ(RVParametricObj(second.object).Get(CircuitParam::kTagAlignment), 13);
}

// The circuit definition's AutoAlignTag field is set directly so the defaults show
// Btn_TagAlignment. Pressing it writes 13 into the type's defaults, which a circuit created
// afterwards reads back.
TEST_F(CircuitPaneTest, OnTheDefaultsTheAlignmentButtonSetsTheTypesDefaultAlignment) {
    const ObjectId format = engine.Parametrics().EnsureDefinition(doc(), kCircuitName);
    ASSERT_TRUE(StandIn::SetFieldValue(doc(), format,
                                       StandIn::FindField(*StandIn::FieldsOf(doc(), format), "AutoAlignTag"), true));
    ASSERT_TRUE(Show(handle(format)));
    ASSERT_TRUE(Visible("Btn_TagAlignment"));
    engine.Dialogs().Script(DialogScript().Click(kTopRightButton).OK());
    ASSERT_TRUE(palette().Press(pane.GetWidgetID("Btn_TagAlignment")));
    EXPECT_EQ(RVParametricObj(gSDK->CreateParametricAtPoint(kCircuitName, 0, 0, 0, 0)).Get(CircuitParam::kTagAlignment),
              13);
}

TEST_F(CircuitPaneTest, TheSystemButtonOpensTheCircuitInTheSystemToolAndTheDefaultsButtonTheTypesDefaults) {
    const Circuit circuit = MakeCircuit("C1", 1);
    ASSERT_TRUE(Show(circuit.object));
    ASSERT_TRUE(palette().Press(pane.GetWidgetID("Btn_EditSystem")));
    // Fetches the systems service by its interface ID to read which electrical system is active.
    const RVFC::RVCOMPtr<RerureVidez::Objects::IMEPSystemSupport> systems(RerureVidez::Objects::IMEPSystemSupport::kID);
    int32_t electrical = ToCode(Discipline::kElectrical);
    EXPECT_EQ(systems->GetActiveSystem(electrical).Id, circuit.system.Id);
    EXPECT_EQ(engine.Session().activeTool, "tz_ElectricalSystem Tool");

    // Scripts the defaults editor to set TagAlignment to 33 when it opens, so the press shows up
    // in the next circuit created.
    engine.Parametrics().ScriptDefaultsEdit({{"TagAlignment", "33"}});
    ASSERT_TRUE(palette().Press(pane.GetWidgetID("Btn_SetupDefaults")));
    EXPECT_EQ(RVParametricObj(gSDK->CreateParametricAtPoint(kCircuitName, 0, 0, 0, 0)).Get(CircuitParam::kTagAlignment),
              33);
}
