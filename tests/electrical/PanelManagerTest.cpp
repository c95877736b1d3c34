#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DialogReaders.h"
#include "DocumentChecks.h"
#include "PanelFixture.h"
#include "electrical/panels/COEPDialog.h"
#include "electrical/panels/COEP_Assign.h"
#include "model/connectors/ConnectorParams.h"
#include "sdk/SDKListJustify.h"
#include "settings/ElectricalTables.h"
#include "settings/FamilyTypes.h"

using namespace Norvaskel;
using StandIn::DialogModel;
using StandIn::DialogScript;

namespace panel_manager_tests {

using Dialog = COEPDialog;

// A shipped load classification that counts its loads in part.
constexpr int32_t kWeightedCategory = 5;

class PanelManagerTest : public PanelFixture {
protected:
    // Runs the command with the panel manager's script and, after it, the
    // scripts of the dialogs it opens.
    void Run(DialogScript manager, std::vector<DialogScript> then = {}) {
        engine.Dialogs().Script(std::move(manager));
        for (DialogScript& script : then) engine.Dialogs().Script(std::move(script));
        ASSERT_TRUE(engine.Menus().Run("OEP"));
        ExpectNoRefusedSteps(engine);
    }
    // The assign dialog choosing the panel of that name.
    static DialogScript AssignTo(const char* panel) {
        return DialogScript().ChooseText(COEP_Assign::kPanel, panel).OK();
    }
    static std::vector<TXString> Names(const DialogModel& shown, int32_t list) { return ColumnTexts(shown, list, 1); }
    static TXString Va(double value) {
        TXString text;
        gSDK->NumberToText(RVNumberFormat::kPlain, 0, 0, value, text);
        return text + " VA";
    }
};

TEST_F(PanelManagerTest, TabsListTheirPanelsAndTheCircuitsOfTheChosenEntryOnly) {
    const RVHandle main = Panel("NK_BranchPanel", "Main");
    Panel("NK_SwitchBoard", "Board");
    Panel("NK_DataPanel", "Net");
    Circuit("Lights", IdOf(main));
    Circuit("Loose");
    Circuit("Orphan", 99);                         // its panel is gone
    Circuit("Cabling", IdOf(main), 1, kDataType);  // a data circuit on a power panel
    Circuit("Patch", -1, -1, kDataType);

    Run(DialogScript()
            .Check([](const DialogModel& shown) {
                EXPECT_EQ(ChoiceTexts(shown, Dialog::kPowerPanels),
                          (std::vector<TXString>{"<<UNASSIGNED>", "Main", "Board"}));
                EXPECT_EQ(ChoiceTexts(shown, Dialog::kDataPanels), (std::vector<TXString>{"<<UNASSIGNED>", "Net"}));
                EXPECT_EQ(shown.Find(Dialog::kPowerPanels)->selected, -1);
                EXPECT_EQ(shown.Find(Dialog::kPowerCircuits)->list.RowCount(), 0);
                EXPECT_EQ(shown.Find(Dialog::kPowerTotals)->list.RowCount(), 0);
                EXPECT_FALSE(shown.Find(Dialog::kPowerTotals)->enabled);
                EXPECT_FALSE(shown.Find(Dialog::kPowerReassign)->enabled);
                EXPECT_TRUE(shown.Find(Dialog::kRebalance)->enabled);
            })
            .Choose(Dialog::kPowerPanels, 0)
            .Check([](const DialogModel& shown) {
                EXPECT_EQ(Names(shown, Dialog::kPowerCircuits), std::vector<TXString>{"Loose"});
                EXPECT_EQ(shown.Find(Dialog::kPowerTotals)->list.RowCount(), 0);
                EXPECT_FALSE(shown.Find(Dialog::kRebalance)->enabled);
            })
            .Choose(Dialog::kPowerPanels, 1)
            .Check([](const DialogModel& shown) {
                EXPECT_EQ(Names(shown, Dialog::kPowerCircuits), std::vector<TXString>{"Lights"});
                EXPECT_EQ(ColumnTexts(shown, Dialog::kPowerTotals), std::vector<TXString>{"1"});
            })
            .Choose(Dialog::kDataPanels, 0)
            .Check([](const DialogModel& shown) {
                EXPECT_EQ(Names(shown, Dialog::kDataCircuits), std::vector<TXString>{"Patch"});
                EXPECT_EQ(ColumnTexts(shown, Dialog::kDataCircuits, 3), std::vector<TXString>{"Data"});
            })
            .OK());
}

TEST_F(PanelManagerTest, TheTotalsRowCountsAgainstTheLimitAndTheLoadsAreTheRawSums) {
    const RVHandle limited = Panel("NK_BranchPanel", "Limited", true, 12);
    const RVHandle open = Panel("NK_BranchPanel", "Open", false, 12);
    std::vector<MEPSystemRecord> circuits;
    for (const char* name : {"C1", "C2", "C3", "C4"}) circuits.push_back(Circuit(name, IdOf(limited)));
    for (const char* name : {"D1", "D2", "D3", "D4"}) Circuit(name, IdOf(open));
    const RVHandle weighted = Device("NK_LightingFixture", 500);
    const RVHandle plain = Device("NK_LightingFixture", 900);
    EXPECT_TRUE(ConnectorOf(weighted).Set(ConnectorParam::kApparentLoadPhase1, 1000));
    EXPECT_TRUE(
        ConnectorOf(weighted).Set(ConnectorParam::kLoadCategoryHidden, TXString::FromInteger(kWeightedCategory)));
    EXPECT_TRUE(ConnectorOf(plain).Set(ConnectorParam::kApparentLoadPhase1, 250));
    EXPECT_TRUE(ConnectorOf(plain).Set(ConnectorParam::kApparentLoadPhase3, 40));
    Join(weighted, circuits[0]);
    Join(plain, circuits[0]);
    ASSERT_LT(FindLoadClassification(kWeightedCategory, {}).GetDemandFactor(LoadDemandFactors()).Factor, 100.0);

    Run(DialogScript()
            .Choose(Dialog::kPowerPanels, 1)
            .Check([](const DialogModel& shown) {
                const StandIn::ListBrowserModel& rows = shown.Find(Dialog::kPowerCircuits)->list;
                ASSERT_EQ(rows.RowCount(), 4);
                // No demand factor: the weighted load counts whole.
                EXPECT_EQ(rows.Text(0, 3), Va(1250));
                EXPECT_EQ(rows.Text(0, 4), Va(0));
                EXPECT_EQ(rows.Text(0, 5), Va(40));
                EXPECT_EQ(rows.Text(1, 3), Va(0));
                const StandIn::ListBrowserModel& totals = shown.Find(Dialog::kPowerTotals)->list;
                EXPECT_EQ(totals.Text(0, 0), TXString("4/12"));
                EXPECT_EQ(totals.Text(0, 3), Va(1250));
                EXPECT_EQ(totals.Text(0, 5), Va(40));
            })
            .Choose(Dialog::kPowerPanels, 2)
            .Check([](const DialogModel& shown) {
                EXPECT_EQ(ColumnTexts(shown, Dialog::kPowerTotals), std::vector<TXString>{"4"});
            })
            .OK());
}

TEST_F(PanelManagerTest, CircuitRowsShowTheTypesClassColourAndACircuitFeedingAPanelInBold) {
    const int32_t classId = gSDK->CreateClass("E-Power");
    RVClassAttributes attributes;
    ASSERT_TRUE(gSDK->GetClassPenAttributes(classId, attributes));
    attributes.penForeground = {0xFF00, 0x8000, 0x0000};
    ASSERT_TRUE(gSDK->SetClassAttributes(classId, attributes));
    FamilyTypeRecord type = FindFamilyType(Discipline::kElectrical, 0, kPowerType);
    type.ClassIndex = classId;
    UpdateFamilyType(Discipline::kElectrical, type);
    const RVHandle main = Panel("NK_BranchPanel", "Main");
    const RVHandle sub = Panel("NK_BranchPanel", "Sub", false, 1, 500);
    const MEPSystemRecord feed = Circuit("Feed", IdOf(main));
    Circuit("Lights", IdOf(main));
    Join(sub, Stored(feed));

    Run(DialogScript()
            .Choose(Dialog::kPowerPanels, 1)
            .Check([](const DialogModel& shown) {
                const StandIn::ListBrowserModel& rows = shown.Find(Dialog::kPowerCircuits)->list;
                ASSERT_EQ(rows.RowCount(), 2);
                ASSERT_EQ(rows.Text(0, 1), TXString("Feed"));
                for (int32_t row = 0; row < 2; ++row)
                    EXPECT_EQ(rows.CellOption(row, 2, RVListCellOption::kTextColor), 0xFF8000);
                for (int32_t column = 0; column < 6; ++column) {
                    EXPECT_EQ(rows.CellOption(0, column, RVListCellOption::kTextStyle), RVListTextStyle::kBold);
                    EXPECT_EQ(rows.CellOption(1, column, RVListCellOption::kTextStyle), RVListTextStyle::kPlain);
                }
                // The bold load cells keep their justification, and the reverse.
                for (int32_t column = 3; column < 6; ++column)
                    EXPECT_EQ(rows.CellOption(0, column, RVListJustify::kCellOption), RVListJustify::kRight);
            })
            .OK());
}

TEST_F(PanelManagerTest, CancelAfterAReassignLeavesTheDocumentExactlyAsItWasAndOkIsOneUndoStep) {
    const RVHandle main = Panel("NK_BranchPanel", "Main");
    const RVHandle other = Panel("NK_BranchPanel", "Other");
    // The supply connector's load is stale: opening the dialog updates it.
    for (RVHandle panel : {main, other}) {
        EXPECT_TRUE(ConnectorOf(panel).Set(ConnectorParam::kPrimary, true));
        EXPECT_TRUE(ConnectorOf(panel).Set(ConnectorParam::kFamily, "0"));
    }
    const MEPSystemRecord lights = Circuit("Lights", IdOf(main));
    Circuit("Sockets", IdOf(main));
    const RVHandle lamp = Device("NK_LightingFixture", 600);
    EXPECT_TRUE(ConnectorOf(lamp).Set(ConnectorParam::kApparentLoadPhase1, 800));
    Join(lamp, lights);
    // What the joins asked the host to recalculate is done first.
    { const StandIn::HostCall settle(engine.Parametrics()); }
    const std::string before = DumpApartFromCounters(doc());
    const size_t steps = engine.Undo().History().size();
    const auto reassign = [] {
        return DialogScript()
            .Choose(Dialog::kPowerPanels, 1)
            .SelectRows(Dialog::kPowerCircuits, {0})
            .Click(Dialog::kPowerReassign)
            .Check([](const DialogModel& shown) {
                EXPECT_EQ(Names(shown, Dialog::kPowerCircuits), std::vector<TXString>{"Sockets"});
            });
    };

    Run(reassign().Cancel(), {AssignTo("Other")});
    EXPECT_EQ(Stored(lights).PanelId, IdOf(main));
    EXPECT_EQ(DocumentDifference(before, DumpApartFromCounters(doc())), "");

    Run(reassign().OK(), {AssignTo("Other")});
    EXPECT_EQ(Stored(lights).PanelId, IdOf(other));
    EXPECT_DOUBLE_EQ(ConnectorOf(other).Get(ConnectorParam::kApparentLoadPhase1), 800);
    ASSERT_EQ(engine.Undo().History().size(), steps + 1);
    EXPECT_EQ(engine.Undo().History().back().name, TXString("Manage electrical panels"));
    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_EQ(DocumentDifference(before, DumpApartFromCounters(doc())), "");
}

TEST_F(PanelManagerTest, AFullPanelTakesTheFirstSelectedCircuitAndTheAlertStopsTheRest) {
    const RVHandle source = Panel("NK_BranchPanel", "Source");
    const RVHandle target = Panel("NK_BranchPanel", "Target", true, 2);
    Circuit("Already", IdOf(target));
    std::vector<MEPSystemRecord> moved;
    for (const char* name : {"A", "B", "C"}) moved.push_back(Circuit(name, IdOf(source)));
    const size_t alerts = engine.Alerts().Entries().size();

    Run(DialogScript()
            .Choose(Dialog::kPowerPanels, 1)
            .SelectRows(Dialog::kPowerCircuits, {0, 1, 2})
            .Click(Dialog::kPowerReassign)
            .Check([](const DialogModel& shown) {
                EXPECT_EQ(Names(shown, Dialog::kPowerCircuits), (std::vector<TXString>{"B", "C"}));
            })
            .OK(),
        {AssignTo("Target")});
    EXPECT_EQ(Stored(moved[0]).PanelId, IdOf(target));
    EXPECT_EQ(Stored(moved[1]).PanelId, IdOf(source));
    EXPECT_EQ(Stored(moved[2]).PanelId, IdOf(source));
    EXPECT_EQ(engine.Alerts().Entries().size(), alerts + 1);
}

TEST_F(PanelManagerTest, DraggingRowsRenumbersEveryCircuitOfThePanelInTheNewOrder) {
    const RVHandle numbered = Panel("NK_BranchPanel", "Numbered");
    const RVHandle fresh = Panel("NK_BranchPanel", "Fresh");
    std::vector<MEPSystemRecord> placed;
    for (int32_t i = 0; i < 6; ++i) placed.push_back(Circuit(("P" + std::to_string(i)).c_str(), IdOf(numbered), i + 1));
    // Circuits never placed keep the position "none" (-1) until dragged.
    std::vector<MEPSystemRecord> unplaced;
    for (int32_t i = 0; i < 5; ++i) unplaced.push_back(Circuit(("F" + std::to_string(i)).c_str(), IdOf(fresh)));

    Run(DialogScript()
            .Choose(Dialog::kPowerPanels, 1)
            .DragRows(Dialog::kPowerCircuits, {3, 4}, 1)
            .Check([](const DialogModel& shown) {
                EXPECT_EQ(Names(shown, Dialog::kPowerCircuits),
                          (std::vector<TXString>{"P0", "P3", "P4", "P1", "P2", "P5"}));
            })
            .Choose(Dialog::kPowerPanels, 2)
            .DragRows(Dialog::kPowerCircuits, {1}, 3)
            .Check([](const DialogModel& shown) {
                EXPECT_EQ(Names(shown, Dialog::kPowerCircuits), (std::vector<TXString>{"F0", "F2", "F3", "F1", "F4"}));
            })
            .OK());
    const std::vector<int32_t> numberedPositions{1, 4, 5, 2, 3, 6};
    for (size_t i = 0; i < placed.size(); ++i) EXPECT_EQ(Stored(placed[i]).PanelPosition, numberedPositions[i]) << i;
    // The last row, never placed, does not jump to the top.
    const std::vector<int32_t> freshPositions{1, 4, 2, 3, 5};
    for (size_t i = 0; i < unplaced.size(); ++i) EXPECT_EQ(Stored(unplaced[i]).PanelPosition, freshPositions[i]) << i;
}

struct AssignCase {
    const char* what;
    std::vector<PanelInfo> panels;
    int32_t current;
    DialogScript script;
    std::vector<TXString> choices;
    int32_t shown;
    int32_t answer;
};

TEST_F(PanelManagerTest, TheAssignDialogOffersThePanelsByPlaceAndAnswersTheChosenPanelsNumber) {
    const auto panel = [](const char* name, int32_t id) {
        PanelInfo info;
        info.PanelName = name;
        info.PanelID = id;
        return info;
    };
    const std::vector<PanelInfo> twins{panel("P", 4), panel("P", 7), panel("Q", 9)};
    const std::vector<AssignCase> cases{
        {"no panels", {}, -1, DialogScript().OK(), {"Unassigned"}, 0, -1},
        {"on no panel", twins, -1, DialogScript().OK(), {"Unassigned", "P", "P", "Q"}, 0, -1},
        // The second of two panels named alike stays the one chosen.
        {"the second twin", twins, 7, DialogScript().OK(), {"Unassigned", "P", "P", "Q"}, 2, 7},
        {"to no panel",
         twins,
         9,
         DialogScript().Choose(COEP_Assign::kPanel, 0).OK(),
         {"Unassigned", "P", "P", "Q"},
         3,
         -1},
        {"cancelled",
         twins,
         9,
         DialogScript().Choose(COEP_Assign::kPanel, 1).Cancel(),
         {"Unassigned", "P", "P", "Q"},
         3,
         9},
    };
    for (const AssignCase& c : cases) {
        engine.Dialogs().Script(c.script);
        COEP_Assign dialog(c.panels, c.current);
        dialog.RunDialog({});
        const StandIn::DialogRun& run = *engine.Dialogs().LastRun();
        EXPECT_EQ(run.title, TXString("Assign panel")) << c.what;
        EXPECT_EQ(ChoiceTexts(run.shown, COEP_Assign::kPanel), c.choices) << c.what;
        EXPECT_EQ(run.shown.Find(COEP_Assign::kPanel)->selected, c.shown) << c.what;
        EXPECT_EQ(dialog.GetPanelID(), c.answer) << c.what;
    }
}

}  // namespace panel_manager_tests
