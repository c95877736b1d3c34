// The electrical settings dialog's own part: its load-calculation tab with
// the circuit options and the five definition tables, its family-type
// columns, and what its OK keeps: the settings, the changed tables on disk,
// new system numbers when the numbering range changed, every circuit
// redrawn once; and whole sessions ended with OK (one undo step) or Cancel
// (nothing anywhere).
#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "CircuitType.h"
#include "DialogReaders.h"
#include "DocumentChecks.h"
#include "ResourceFolderFixture.h"
#include "dialogs/settings/CElectricalSettingsDialog.h"
#include "dialogs/settings/CMEPSettingsDialog_NewCircuitBreakerSize.h"
#include "dialogs/settings/CMEPSettingsDialog_NewDemandFactor.h"
#include "dialogs/settings/CMEPSettingsDialog_NewDistributionSystem.h"
#include "dialogs/settings/CMEPSettingsDialog_NewVoltageDefinition.h"
#include "model/circuits/CircuitParams.h"
#include "rvfc/RVParametricObj.h"
#include "rvfc/SDKLayer.h"
#include "sdk/SDKListJustify.h"
#include "settings/DefaultProfile.h"
#include "settings/ElectricalFamilyTypeSettings.h"
#include "settings/ElectricalNames.h"
#include "settings/ElectricalSettings.h"
#include "settings/Families.h"
#include "settings/FamilyTypes.h"
#include "settings/MEPSystems.h"

using namespace Norvaskel;
using StandIn::DialogModel;
using StandIn::DialogScript;

namespace electrical_settings_dialog_tests {

using Dialog = CElectricalSettingsDialog;
using Frame = RVFC::RVUI::CMepSettingsDialog;
using FactorDialog = RVFC::RVUI::CMEPSettingsDialog_NewDemandFactor;
using VoltageDialog = RVFC::RVUI::CMEPSettingsDialog_NewVoltageDefinition;
using BreakerDialog = RVFC::RVUI::CMEPSettingsDialog_NewCircuitBreakerSize;
using SystemDialog = RVFC::RVUI::CMEPSettingsDialog_NewDistributionSystem;

// Demand factors with indexes 1, 2 and 4. The gap at 3 and the highest index, 4, decide which
// indexes new rows get: the tests below expect 5, then 6, never 3. Index 2 (Kitchen) is the one
// the classification table refers to.
const std::string kFactorsFile =
    "Index;Name;Demand factor;Additional load\n1;Lighting;100;0\n2;Kitchen;65;0\n"
    "4;Motors;80;500\n";
// The one classification refers to demand factor index 2, so the dialog shows "Kitchen" in its
// factor column. Its load type 0 is shown as "Power".
const std::string kClassificationsFile = "Index;Name;Demand factor index;Load type\n1;Cooking;2;0\n";
// Voltage indexes 1 and 2 are both in use by the distribution system below: 1 as line-to-ground
// and 2 as line-to-line. So removing either row is refused.
const std::string kVoltagesFile = "Index;Name;Value;Min;Max\n1;230 V;230;207;253\n2;400 V;400;360;440\n";
// One system with 4 wires, line-to-line voltage index 2 and line-to-ground index 1. Its voltage
// column shows the voltage's name followed by " V", giving "400 V V".
const std::string kSystemsFile = "Index;Name;Phase;PhaseConfiguration;NumWires;LToL;LToG\n1;230/400 V;1;0;4;2;1\n";
// Breaker sizes are shown as the value with " A" appended, e.g. "16 A".
const std::string kBreakersFile = "Index;Value\n1;16\n2;32\n";

// Before each test, writes the same five tables and stored settings with numbering range 0 and
// tick marks hidden. Every case therefore knows its starting point and can compare files against
// the constants above.
class ElectricalSettingsDialogTest : public ResourceFolderFixture {
protected:
    ElectricalSettingsDialogTest() {
        WriteDefaultProfile(0);
        WriteTable("Demand factors.csv", kFactorsFile);
        WriteTable("Load classifications.csv", kClassificationsFile);
        WriteTable("Voltage definitions.csv", kVoltagesFile);
        WriteTable("Distribution systems.csv", kSystemsFile);
        WriteTable("Circuit breakers.csv", kBreakersFile);
        // Numbering across all circuits, tick marks hidden, whatever the profile's defaults.
        UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "Set up");
        // The settings change happens inside an undo scope. Save runs while `step` is still alive,
        // so the scope covers it.
        ElectricalSettings settings;
        settings.CircuitRange = 0;
        settings.ShowTickmarks = false;
        EXPECT_TRUE(settings.Save());
    }
    // Table names are relative to the "Electrical" folder of the resource root. Files() and the
    // dialog's own saving use that same folder.
    void WriteTable(const std::string& file, const std::string& content) {
        WriteResource("Electrical/" + file, content);
    }
    // Reads back the whole file text, header included. This lets tests compare exact bytes,
    // including the index column.
    std::string ReadTable(const std::string& file) const { return ReadResource("Electrical/" + file); }
    // Every file of the electrical folder with its content.
    std::vector<std::string> Files() const {
        // Builds "name:content" strings so that an added file, a removed file or a changed file
        // each make the list differ.
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(temp.path() / "Norvaskel" / "Electrical"))
            files.push_back(entry.path().filename().string() + ":" + ReadTable(entry.path().filename().string()));
        // Directory iteration order is unspecified, so sorting makes two listings of the same
        // folder compare equal.
        std::sort(files.begin(), files.end());
        return files;
    }
    // Runs the dialog through its command; queued scripts after the main
    // one answer the sub-dialogs in the order they open.
    const StandIn::DialogRun& Run(DialogScript script, std::vector<DialogScript> subDialogs = {}) {
        // The main script must be queued first, because scripts are consumed in the order dialogs
        // open. The sub-dialog scripts follow, one per Add, Edit or Duplicate that opens a dialog.
        engine.Dialogs().Script(std::move(script));
        for (DialogScript& sub : subDialogs) engine.Dialogs().Script(std::move(sub));
        EXPECT_TRUE(engine.Menus().Run("ElectricalSettings"));
        // A script left in the queue means a scripted dialog never opened, for example an Add that
        // was refused.
        EXPECT_EQ(engine.Dialogs().PendingScripts(), 0u) << "every dialog of the run opened";
        ExpectNoRefusedSteps(engine);
        // The run is copied into the member before the log is cleared, so the returned reference
        // stays valid. The next Run overwrites it, though, so a caller must read everything it
        // needs before running again.
        lastRun = *engine.Dialogs().LastRun();
        engine.Dialogs().ClearRuns();
        return lastRun;
    }
    // The script's steps that bring the table's pane to the front.
    static DialogScript OnTable(int32_t innerTab) {
        // The outer tab must be chosen first, because the inner tab control lives on the
        // load-calculations pane.
        return DialogScript()
            .Choose(Frame::kMainTabs, Dialog::kLoadCalculationsTab)
            .Choose(Dialog::kLoadCalculationTabs, innerTab);
    }
    // Answers a sub-dialog with only a name. The other fields keep what the sub-dialog fills in,
    // which for a demand factor is stored as 100 and 0 (see the "5;Lifts;100;0" row).
    static DialogScript Named(int32_t nameItem, const char* name) {
        return DialogScript().SetText(nameItem, name).OK();
    }

    // Holds the most recent run, so Run can hand out a reference after the engine's log is
    // cleared.
    StandIn::DialogRun lastRun;
};

}  // namespace electrical_settings_dialog_tests

using namespace electrical_settings_dialog_tests;

// Cancelled at once: this test only inspects the dialog as it was first shown.
TEST_F(ElectricalSettingsDialogTest, TheLoadCalculationTabComesLastWithItsSixPanesAndTheCalculationTabIsHidden) {
    const StandIn::DialogRun& run = Run(DialogScript().Cancel());
    // Collects the userValue of each choice of a tab control, i.e. the pane each tab brings to the
    // front, in tab order.
    const auto panes = [&](int32_t tabs) {
        std::vector<int64_t> ids;
        for (const StandIn::MenuChoice& pane : run.shown.Find(tabs)->choices) ids.push_back(pane.userValue);
        return ids;
    };
    const std::vector<int64_t> main = panes(Frame::kMainTabs);
    // Nine main tabs. The load-calculations tab's entry points to its own pane.
    ASSERT_EQ(main.size(), 9u);
    EXPECT_EQ(main[Dialog::kLoadCalculationsTab], Dialog::kLoadCalculationsPane);
    EXPECT_EQ(panes(Dialog::kLoadCalculationTabs), (std::vector<int64_t>{172, 138, 136, 148, 146, 166}));
    EXPECT_FALSE(run.shown.Find(Frame::kCalculationPane)->visible);
    // The three wire captions are shown but disabled.
    for (const int32_t caption : {Dialog::kHotWireCaption, Dialog::kNeutralWireCaption, Dialog::kGroundWireCaption})
        EXPECT_FALSE(run.shown.Find(caption)->enabled);
    // The label group sits on the general pane, and the rectangular prefix sits inside that group,
    // so hiding or moving the group carries the prefix with it.
    EXPECT_EQ(run.shown.Find(Dialog::kLabelGroup)->container, Frame::kGeneralPane);
    EXPECT_EQ(run.shown.Find(Dialog::kRectPrefix)->container, Dialog::kLabelGroup);
    EXPECT_EQ(run.shown.Find(Dialog::kDemandFactors)->container, Dialog::kDemandFactorsPane);
    // Choice 0 numbers circuits by family and choice 1 by family type. The renumbering tests
    // choose 1 for "per family type".
    EXPECT_EQ(ChoiceTexts(run.shown, Dialog::kCircuitRange),
              (std::vector<TXString>{TXString::LoadLocalized("MEPSettings", "ByFamily"),
                                     TXString::LoadLocalized("MEPSettings", "ByFamilyType")}));
    // The tables as their files hold them, names resolved through indexes.
    EXPECT_EQ(ColumnTexts(run.shown, Dialog::kDemandFactors), (std::vector<TXString>{"Lighting", "Kitchen", "Motors"}));
    // Column 1 shows the factor with a percent sign: the Kitchen row's 65 becomes "65 %".
    EXPECT_EQ(ColumnTexts(run.shown, Dialog::kDemandFactors, 1)[1], TXString("65 %"));
    EXPECT_EQ(ColumnTexts(run.shown, Dialog::kLoadClassifications, 1), std::vector<TXString>{"Kitchen"});
    EXPECT_EQ(ColumnTexts(run.shown, Dialog::kLoadClassifications, 2), std::vector<TXString>{"Power"});
    EXPECT_EQ(ColumnTexts(run.shown, Dialog::kDistributionSystems, 4), std::vector<TXString>{"400 V V"});
    EXPECT_EQ(ColumnTexts(run.shown, Dialog::kDistributionSystems, 3), std::vector<TXString>{"4"});
    EXPECT_EQ(ColumnTexts(run.shown, Dialog::kBreakerSizes), (std::vector<TXString>{"16 A", "32 A"}));
}

// Settings are written in their own undo scope after the fixture's. A cancelled run then shows
// them exactly as stored.
TEST_F(ElectricalSettingsDialogTest, CircuitOptionsAreShownAsStoredAndKeptAsTypedButASpacingOfNoneBecomesTen) {
    {
        UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "Set up");
        ElectricalSettings settings;
        settings.PhaseLabels.PhaseLabel_L1 = "L1";
        settings.TickMarkOrder = "123";
        settings.TickMark_Spacing = 4;
        settings.ShowTickmarks = true;
        ASSERT_TRUE(settings.Save());
    }
    const StandIn::DialogRun& shown = Run(DialogScript().Cancel());
    EXPECT_EQ(shown.shown.Find(Dialog::kPhase1)->text, TXString("L1"));
    EXPECT_EQ(shown.shown.Find(Dialog::kTickMarkOrder)->text, TXString("123"));
    EXPECT_DOUBLE_EQ(shown.shown.Find(Dialog::kSpacing)->real, 4);
    EXPECT_TRUE(shown.shown.Find(Dialog::kShowTickMarks)->IsOn());

    struct Case {
        double spacing;
        double stored;
    };
    // A spacing of 0 and a spacing of -5 are both stored as 10, while 2.5 is stored as typed. Each
    // case runs a fresh dialog over what the previous case saved.
    for (const Case& c : std::vector<Case>{{0, 10}, {-5, 10}, {2.5, 2.5}}) {
        SCOPED_TRACE(c.spacing);
        ASSERT_EQ(Run(DialogScript()
                          .Choose(Frame::kMainTabs, Dialog::kLoadCalculationsTab)
                          .SetText(Dialog::kPhase2, "L2")
                          .SetText(Dialog::kPhase3, "")
                          .SetText(Dialog::kTickMarkOrder, "321")
                          .SetReal(Dialog::kSpacing, c.spacing)
                          .Click(Dialog::kSlantedLine)
                          .SetText(Dialog::kRoundPrefix, "O")
                          .OK())
                      .result,
                  1);
        // A freshly constructed settings object shows what the OK saved, not values left in memory
        // from the script.
        const ElectricalSettings stored;
        EXPECT_EQ(stored.PhaseLabels.PhaseLabel_L1, TXString("L1"));
        EXPECT_EQ(stored.PhaseLabels.PhaseLabel_L2, TXString("L2"));
        EXPECT_EQ(stored.PhaseLabels.PhaseLabel_L3, TXString(""));
        EXPECT_EQ(stored.TickMarkOrder, TXString("321"));
        EXPECT_DOUBLE_EQ(stored.TickMark_Spacing, c.stored);
        EXPECT_EQ(stored.RoundDuctSizePrefix, TXString("O"));
    }
}

// Removed and added in one session: "Pumps" gets 5 (one past the highest, 4). Motors (row 2, index
// 4) is then removed, and "Fans" gets 6, not 4 or 5.
TEST_F(ElectricalSettingsDialogTest, ARemovedRowsIndexIsNeverGivenToANewRowInThisRunOrALaterOne) {
    // Demand factors 1, 2, 4; the classification uses 2.
    Run(OnTable(Dialog::kDemandFactorsTab)
            .Click(Dialog::kAddRow)
            .SelectRows(Dialog::kDemandFactors, {2})
            .Click(Dialog::kRemoveRow)
            .Click(Dialog::kAddRow)
            .OK(),
        {Named(FactorDialog::kName, "Pumps"), Named(FactorDialog::kName, "Fans")});
    // The file holds the remaining rows in list order, each with the index it was given. Nothing
    // is renumbered to close the gaps.
    EXPECT_EQ(ReadTable("Demand factors.csv"),
              "Index;Name;Demand factor;Additional load\n1;Lighting;100;0\n2;Kitchen;65;0\n5;Pumps;100;0\n"
              "6;Fans;100;0\n");
    // The last row goes, and a later run still does not hand its index out.
    Run(OnTable(Dialog::kDemandFactorsTab).SelectRows(Dialog::kDemandFactors, {3}).Click(Dialog::kRemoveRow).OK());
    // Fans (index 6) was removed in the previous run, yet "Heaters" gets 7. The issued index is
    // remembered across runs, not derived from the rows on disk.
    Run(OnTable(Dialog::kDemandFactorsTab).Click(Dialog::kAddRow).OK(), {Named(FactorDialog::kName, "Heaters")});
    EXPECT_EQ(LoadDemandFactors().back().Index, 7);
    EXPECT_EQ(GetIssuedIndex(ElectricalTable::kDemandFactors), 7);

    // Classifications and distribution systems get theirs on saving, by the same rule.
    WriteTable("Distribution systems.csv",
               "Index;Name;Phase;PhaseConfiguration;NumWires;LToL;LToG\n1;A;0;-1;2;-1;1\n3;B;0;-1;2;-1;1\n");
    // Systems 1 and 3: removing row 1 (index 3) and adding "C" gives 4. The removed 3 is not
    // reused, and the gap at 2 is not filled either.
    Run(OnTable(Dialog::kDistributionSystemsTab)
            .SelectRows(Dialog::kDistributionSystems, {1})
            .Click(Dialog::kRemoveRow)
            .Click(Dialog::kAddRow)
            .OK(),
        {Named(SystemDialog::kName, "C")});
    EXPECT_EQ(LoadDistributionSystems().back().Index, 4);
}

// Each case tries to remove one row that the classification or the distribution system refers to,
// then presses OK anyway.
TEST_F(ElectricalSettingsDialogTest, RowsOthersReferToCannotBeRemovedUntilNothingRefersToThem) {
    struct Case {
        const char* name;
        int32_t tab;
        int32_t list;
        int32_t row;
        const char* alert;
        const char* file;
    };
    // Demand factor row 1 is index 2 (Kitchen). Voltage row 0 is index 1, used as line-to-ground,
    // and row 1 is index 2, used as line-to-line.
    const std::vector<Case> cases{
        {"the classification's demand factor", Dialog::kDemandFactorsTab, Dialog::kDemandFactors, 1,
         "Alert_DemandfactorInUse_Title", "Demand factors.csv"},
        {"a line-to-ground voltage", Dialog::kVoltageDefinitionsTab, Dialog::kVoltageDefinitions, 0,
         "Alert_VoltageInUse_Title", "Voltage definitions.csv"},
        {"a line-to-line voltage", Dialog::kVoltageDefinitionsTab, Dialog::kVoltageDefinitions, 1,
         "Alert_VoltageInUse_Title", "Voltage definitions.csv"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string before = ReadTable(c.file);
        const size_t alerts = engine.Alerts().Entries().size();
        // OK is pressed after the refused removal, so the unchanged file shows the refusal held
        // through saving, not just in the list.
        const StandIn::DialogRun& run = Run(OnTable(c.tab).SelectRows(c.list, {c.row}).Click(Dialog::kRemoveRow).OK());
        // The list at closing has as many rows as when shown, so the refused row stayed in the
        // dialog.
        EXPECT_EQ(run.closed.Find(c.list)->list.RowCount(), run.shown.Find(c.list)->list.RowCount());
        // Exactly one alert per refused removal, with the title that matches the kind of row.
        ASSERT_EQ(engine.Alerts().Entries().size(), alerts + 1);
        EXPECT_EQ(engine.Alerts().Entries().back().message, TXString::LoadLocalized("MEPSettings", c.alert));
        EXPECT_EQ(ReadTable(c.file), before);
    }
    // Once the classification is gone, its demand factor can go.
    Run(OnTable(Dialog::kLoadClassificationsTab)
            .SelectRows(Dialog::kLoadClassifications, {0})
            .Click(Dialog::kRemoveRow)
            .Choose(Dialog::kLoadCalculationTabs, Dialog::kDemandFactorsTab)
            .SelectRows(Dialog::kDemandFactors, {1})
            .Click(Dialog::kRemoveRow)
            .OK());
    // Removing the classification in the same session frees its demand factor. The reference check
    // looks at the dialog's current lists, not at the files on disk.
    EXPECT_EQ(LoadDemandFactors().size(), 2u);
    EXPECT_TRUE(LoadLoadClassifications().empty());
}

// Records the add-row button's visibility and the four buttons' enabled states at four points of
// one run.
TEST_F(ElectricalSettingsDialogTest, TheButtonsActOnlyOnOneSelectedRowOfThePaneInFront) {
    struct Seen {
        bool visible, add, duplicate, edit, remove;
    };
    std::vector<Seen> seen;
    const auto look = [&](const DialogModel& d) {
        seen.push_back({d.Find(Dialog::kAddRow)->visible, d.Find(Dialog::kAddRow)->enabled,
                        d.Find(Dialog::kDuplicateRow)->enabled, d.Find(Dialog::kEditRow)->enabled,
                        d.Find(Dialog::kRemoveRow)->enabled});
    };
    // The duplicate opens a sub-dialog, answered with a plain OK so the copy keeps the selected
    // row's value.
    Run(OnTable(Dialog::kCircuitsTab)
            .Check(look)
            .Choose(Dialog::kLoadCalculationTabs, Dialog::kBreakerSizesTab)
            .Check(look)
            .SelectRows(Dialog::kBreakerSizes, {1})
            .Check(look)
            .Click(Dialog::kDuplicateRow)
            .Check(look)
            .OK(),
        {DialogScript().OK()});
    ASSERT_EQ(seen.size(), 4u);
    // With no row selected, only Add is enabled on a table pane.
    EXPECT_FALSE(seen[0].visible) << "the circuits pane has no table";
    EXPECT_TRUE(seen[1].visible && seen[1].add);
    EXPECT_FALSE(seen[1].duplicate || seen[1].edit || seen[1].remove);
    EXPECT_TRUE(seen[2].duplicate && seen[2].edit && seen[2].remove);
    // After the action the list is filled again and nothing is selected.
    EXPECT_FALSE(seen[3].duplicate || seen[3].edit || seen[3].remove);
    // Duplicating row 1 (value 32) appends a row with the next index, 3, and the same value.
    EXPECT_EQ(ReadTable("Circuit breakers.csv"), "Index;Value\n1;16\n2;32\n3;32\n");
}

// Both source tables start empty, header only, so no classification or system could refer to
// anything.
TEST_F(ElectricalSettingsDialogTest, ClassificationsNeedADemandFactorAndSystemsAVoltageFirst) {
    WriteTable("Demand factors.csv", "Index;Name;Demand factor;Additional load\n");
    WriteTable("Voltage definitions.csv", "Index;Name;Value;Min;Max\n");
    struct Case {
        int32_t tab;
        int32_t shownAfter;
        const char* alert;
    };
    for (const Case& c : std::vector<Case>{
             {Dialog::kLoadClassificationsTab, Dialog::kDemandFactorsTab, "Alert_NoDemandfactorsFound_Title"},
             {Dialog::kDistributionSystemsTab, Dialog::kVoltageDefinitionsTab,
              "Alert_NoVoltageDefinitionsFound_Title"}}) {
        SCOPED_TRACE(c.alert);
        // Captures the selected inner tab right after the refused Add. It stays -1 if the check
        // never ran.
        int32_t inFront = -1;
        Run(OnTable(c.tab)
                .Click(Dialog::kAddRow)
                .Check([&](const DialogModel& d) { inFront = d.Find(Dialog::kLoadCalculationTabs)->selected; })
                .Cancel());
        // The refusal also brings the table that needs a row first to the front: demand factors
        // for classifications, voltages for systems.
        EXPECT_EQ(inFront, c.shownAfter);
        EXPECT_EQ(engine.Alerts().Entries().back().message, TXString::LoadLocalized("MEPSettings", c.alert));
    }
}

// Kitchen (row 1, index 2) is renamed through its edit sub-dialog. The check runs before OK, so
// the classification list is updated during the session, not on saving.
TEST_F(ElectricalSettingsDialogTest, ARenamedDemandFactorShowsAtOnceInTheClassificationList) {
    std::vector<TXString> classificationFactors;
    Run(OnTable(Dialog::kDemandFactorsTab)
            .SelectRows(Dialog::kDemandFactors, {1})
            .Click(Dialog::kEditRow)
            .Check(
                [&](const DialogModel& d) { classificationFactors = ColumnTexts(d, Dialog::kLoadClassifications, 1); })
            .OK(),
        {Named(FactorDialog::kName, "Catering")});
    EXPECT_EQ(classificationFactors, std::vector<TXString>{"Catering"});
    EXPECT_EQ(LoadDemandFactors()[1].Index, 2) << "an edited row keeps its index";
}

namespace electrical_settings_numbering_tests {

// Adds two electrical family types and five systems, each with one circuit object, so renumbering
// and redrawing can be observed per circuit.
class ElectricalRenumberingTest : public ElectricalSettingsDialogTest {
protected:
    ElectricalRenumberingTest() {
        DefineCircuitType(doc());
        UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "Set up");
        for (const char* name : {"Lights", "Sockets"}) {
            FamilyTypeRecord type;
            type.Name = name;
            type.Family = 0;
            AddFamilyType(Discipline::kElectrical, type);
            // The id is read after AddFamilyType, which gives the record its id. Systems below
            // refer to types by these ids.
            types.push_back(type.Id);
        }
        // Stored order: L, S, L, S, L with numbers out of order.
        const int32_t numbers[] = {7, 3, 1, 9, 4};
        for (int32_t i = 0; i < 5; ++i) {
            MEPSystemRecord system;
            system.Name = TXString("C") + TXString::FromInteger(i);
            system.Family = 0;
            // i % 2 alternates the types: systems 0, 2 and 4 are Lights, and 1 and 3 are Sockets.
            system.FamilyType = types[static_cast<size_t>(i % 2)];
            system.Id = i;
            system.Number = numbers[i];
            AddSystem(Discipline::kElectrical, system);
            const RVHandle circuit = gSDK->CreateParametricAtPoint("NK_ElectricalCircuit", 0, 0, 0, 0);
            // Links each circuit object to its system through the system id parameter, which
            // equals the loop index.
            EXPECT_TRUE(RVFC::RVObjects::RVParametricObj(circuit).Set(CircuitParam::kSystemID, i));
            circuits.push_back(doc().FromHandle(circuit));
        }
    }
    // System numbers in the order the systems are stored, which is the order renumbering follows.
    std::vector<int32_t> Numbers() const {
        std::vector<int32_t> numbers;
        for (const MEPSystemRecord& system : GetSystems(Discipline::kElectrical)) numbers.push_back(system.Number);
        return numbers;
    }
    // How often each circuit was redrawn; all equal, else -1.
    int64_t RedrawsOfEachCircuit() {
        std::vector<int64_t> counts;
        for (const StandIn::ObjectId circuit : circuits)
            counts.push_back(
                std::count(engine.Journal().Regenerations().begin(), engine.Journal().Regenerations().end(), circuit));
        // adjacent_find with not_equal_to finds the first pair of differing counts. If there is
        // none, all counts are equal and counts[0] is returned. For example {1,1,1,1,1} gives 1,
        // while {1,0,1,1,1} gives -1. `circuits` always has five entries, so counts[0] exists.
        return std::adjacent_find(counts.begin(), counts.end(), std::not_equal_to<>()) == counts.end() ? counts[0] : -1;
    }
    std::vector<int32_t> types;
    std::vector<StandIn::ObjectId> circuits;
};

// Per family type, the Lights systems at positions 0, 2 and 4 get 1, 2, 3, and the Sockets systems
// at 1 and 3 get 1, 2, giving {1,1,2,2,3}. Changing a tick-mark setting along with the range still
// redraws each circuit once, not twice. A tick-mark order change alone keeps the numbers but
// redraws.
TEST_F(ElectricalRenumberingTest, ANewRangeRenumbersEveryCircuitInStoredOrderAlsoWhenATickMarkChangesWithIt) {
    struct Case {
        const char* name;
        int32_t range;
        std::function<void(DialogScript&)> alsoChange;
        std::vector<int32_t> numbers;
        int64_t redraws;
    };
    const std::vector<int32_t> unchanged{7, 3, 1, 9, 4};
    const std::vector<Case> cases{
        {"nothing", 0, [](DialogScript&) {}, unchanged, 0},
        {"per family type", 1, [](DialogScript&) {}, {1, 1, 2, 2, 3}, 1},
        {"per family type with a new spacing",
         1,
         [](DialogScript& s) { s.SetReal(Dialog::kSpacing, 12); },
         {1, 1, 2, 2, 3},
         1},
        {"per family type with tick marks shown",
         1,
         [](DialogScript& s) { s.Click(Dialog::kShowTickMarks); },
         {1, 1, 2, 2, 3},
         1},
        {"only the tick-mark order", 0, [](DialogScript& s) { s.SetText(Dialog::kTickMarkOrder, "312"); }, unchanged,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from the stored numbers, range 0.
        DialogScript script = OnTable(Dialog::kCircuitsTab).Choose(Dialog::kCircuitRange, c.range);
        c.alsoChange(script);
        // The journal is cleared per case, so the redraw counts belong to this run only.
        engine.Journal().Regenerations().clear();
        const std::string before = DumpApartFromCounters(doc());
        ASSERT_EQ(Run(script.OK()).result, 1);
        EXPECT_EQ(Numbers(), c.numbers);
        EXPECT_EQ(RedrawsOfEachCircuit(), c.redraws) << "every circuit redrawn once, or none";
        // Undone, the numbers and the range are as they were for the next case.
        if (DumpApartFromCounters(doc()) != before) {
            ASSERT_TRUE(engine.Undo().UndoLast());
        }
        EXPECT_EQ(DocumentDifference(before, DumpApartFromCounters(doc())), "");
    }
}

}  // namespace electrical_settings_numbering_tests

// Two types of family 3. One has saved circuit settings. The other has its settings record
// deleted, so the list must cope with a type that has none.
TEST_F(ElectricalSettingsDialogTest, TheFamilyTypeListShowsEachTypesCircuitSettingsOrNothingWithoutThem) {
    {
        UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "Set up");
        FamilyTypeRecord with, without;
        with.Name = "Alarm";
        with.Family = 3;
        without.Name = "Bare";
        without.Family = 3;
        AddFamilyType(Discipline::kElectrical, with);
        AddFamilyType(Discipline::kElectrical, without);
        ElectricalFamilyTypeSettings settings;
        settings.Id = with.Id;
        settings.CircuitPrefix = "AL";
        settings.CircuitType = 1;
        settings.MaxComponents = 0;
        settings.CreateCircuits = true;
        settings.Save();
        // A type whose settings record went missing.
        ElectricalFamilyTypeSettings lost;
        lost.Id = without.Id;
        lost.Delete();
    }
    // The family's row, opened to show its types.
    const TXString family = GetFamilyName(Discipline::kElectrical, 3);
    int32_t familyRow = -1;
    // A first, cancelled run finds the family's row by name in column 0, because the row index is
    // only known once the list is shown. If the name is missing, familyRow equals the row count.
    Run(DialogScript()
            .Check([&](const DialogModel& d) {
                const std::vector<TXString> rows = ColumnTexts(d, Frame::kFamilyTypes);
                familyRow = static_cast<int32_t>(std::find(rows.begin(), rows.end(), family) - rows.begin());
            })
            .Cancel());
    std::vector<std::vector<TXString>> rows;
    std::vector<int64_t> justified;
    int32_t columns = 0;
    // Clicking the family row's first cell on main tab 1 opens it, so its type rows appear in the
    // same list.
    Run(DialogScript()
            .Choose(Frame::kMainTabs, 1)
            .ClickCell(Frame::kFamilyTypes, familyRow, 0)
            .Check([&](const DialogModel& d) {
                const StandIn::ListBrowserModel& list = d.Find(Frame::kFamilyTypes)->list;
                columns = list.ColumnCount();
                for (int32_t row = 0; row < list.RowCount(); ++row) {
                    const TXString text = list.Text(row, 0);
                    // Only the two types made here are kept. Other rows, such as families, are
                    // skipped.
                    if (text != TXString("Alarm") && text != TXString("Bare")) continue;
                    rows.push_back({text, list.Text(row, 3), list.Text(row, 4), list.Text(row, 5), list.Text(row, 6)});
                    if (text == TXString("Alarm"))
                        for (const int32_t column : {3, 5, 6})
                            justified.push_back(list.CellOption(row, column, RVListJustify::kCellOption));
                }
            })
            .Cancel());
    // The list has seven columns. Columns 3 to 6 hold the prefix, circuit type name, component
    // count and create-circuits flag.
    EXPECT_EQ(columns, 7);
    ASSERT_EQ(rows.size(), 2u) << "both types are shown under their family";
    EXPECT_EQ(rows[0], (std::vector<TXString>{"Alarm", "AL", GetCircuitTypeName(1), "", "Yes"}));
    EXPECT_EQ(rows[1], (std::vector<TXString>{"Bare", "", "", "", ""}));
    EXPECT_EQ(justified, (std::vector<int64_t>{RVListJustify::kCenter, RVListJustify::kRight, RVListJustify::kCenter}))
        << "prefix and display centred, the count right-aligned";
}

namespace electrical_settings_session_tests {

// A whole session on the load-calculation tab: a voltage, a breaker size and
// a demand factor added, a distribution system edited, the numbering range
// and tick marks changed; ended with OK or Cancel.
class ElectricalSettingsSessionTest : public ElectricalSettingsDialogTest {
protected:
    // Queues the sub-dialog scripts in the order the session opens them: the voltage add, the
    // breaker add, the factor add, then the system edit.
    int32_t RunSession(bool ok) {
        DialogScript main = OnTable(Dialog::kVoltageDefinitionsTab)
                                .Click(Dialog::kAddRow)
                                .Choose(Dialog::kLoadCalculationTabs, Dialog::kBreakerSizesTab)
                                .Click(Dialog::kAddRow)
                                .Choose(Dialog::kLoadCalculationTabs, Dialog::kDemandFactorsTab)
                                .Click(Dialog::kAddRow)
                                .Choose(Dialog::kLoadCalculationTabs, Dialog::kDistributionSystemsTab)
                                .SelectRows(Dialog::kDistributionSystems, {0})
                                .Click(Dialog::kEditRow)
                                .Choose(Dialog::kLoadCalculationTabs, Dialog::kCircuitsTab)
                                .Choose(Dialog::kCircuitRange, 1)
                                .Click(Dialog::kShowTickMarks)
                                .SetText(Dialog::kPhase1, "R");
        // The sub-dialogs open before the main dialog closes, so they run the same way whether it
        // ends with OK or Cancel.
        ok ? main.OK() : main.Cancel();
        const StandIn::DialogRun& run =
            Run(std::move(main),
                {DialogScript()
                     .SetText(VoltageDialog::kName, "690 V")
                     .SetReal(VoltageDialog::kMinimum, 620)
                     .SetReal(VoltageDialog::kValue, 690)
                     .SetReal(VoltageDialog::kMaximum, 760)
                     .OK(),
                 DialogScript().SetReal(BreakerDialog::kValue, 63).OK(), Named(FactorDialog::kName, "Lifts"),
                 DialogScript().SetText(SystemDialog::kName, "690/400 V").Choose(SystemDialog::kLineToLine, 3).OK()});
        // The main dialog's result: 1 after OK, 2 after Cancel, as the tests below expect.
        return run.result;
    }
};

TEST_F(ElectricalSettingsSessionTest, OkKeepsTheSettingsAsOneStepAndTheTablesOnDisk) {
    const std::string before = DumpApartFromCounters(doc());
    ASSERT_EQ(RunSession(true), 1);
    // New rows get the next index in each table: voltage 3, breaker 3, demand factor 5 (after 4).
    // The edited system keeps index 1, and its line-to-line choice 3 is the voltage added in the
    // same session.
    EXPECT_EQ(ReadTable("Voltage definitions.csv"), kVoltagesFile + "3;690 V;690;620;760\n");
    EXPECT_EQ(ReadTable("Circuit breakers.csv"), kBreakersFile + "3;63\n");
    EXPECT_EQ(ReadTable("Demand factors.csv"), kFactorsFile + "5;Lifts;100;0\n");
    EXPECT_EQ(ReadTable("Distribution systems.csv"),
              "Index;Name;Phase;PhaseConfiguration;NumWires;LToL;LToG\n1;690/400 V;1;0;4;3;1\n");
    // The classification table was not touched in the session and is not rewritten.
    EXPECT_EQ(ReadTable("Load classifications.csv"), kClassificationsFile) << "unchanged, not rewritten";
    const ElectricalSettings stored;
    EXPECT_EQ(stored.CircuitRange, 1);
    EXPECT_TRUE(stored.ShowTickmarks);
    EXPECT_EQ(stored.PhaseLabels.PhaseLabel_L1, TXString("R"));
    // The numbering range survives saving and reopening the document.
    ASSERT_TRUE(SaveAndReopen(engine));
    EXPECT_EQ(ElectricalSettings().CircuitRange, 1);

    // Opened again, the dialog shows the session's rows.
    const StandIn::DialogRun& again = Run(DialogScript().Cancel());
    EXPECT_EQ(ColumnTexts(again.shown, Dialog::kBreakerSizes).back(), TXString("63 A"));
    // The edited system now shows the new 690 V voltage as its line-to-line voltage.
    EXPECT_EQ(ColumnTexts(again.shown, Dialog::kDistributionSystems, 4), std::vector<TXString>{"690 V V"});
}

TEST_F(ElectricalSettingsSessionTest, OneUndoTakesTheDocumentBackExactly) {
    const std::string before = DumpApartFromCounters(doc());
    ASSERT_EQ(RunSession(true), 1);
    EXPECT_NE(DumpApartFromCounters(doc()), before);
    // Settings, renumbering and redraws of the session form a single undo step, so one undo
    // restores the document.
    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_EQ(DocumentDifference(before, DumpApartFromCounters(doc())), "");
}

TEST_F(ElectricalSettingsSessionTest, CancelKeepsNothingOfTheSessionInTheDocumentOrOnDisk) {
    const std::string before = DumpApartFromCounters(doc());
    const std::vector<std::string> files = Files();
    // Cancel: no table file on disk and nothing in the document may differ from before the
    // session.
    ASSERT_EQ(RunSession(false), 2);
    EXPECT_EQ(Files(), files);
    EXPECT_EQ(DocumentDifference(before, DumpApartFromCounters(doc())), "");
}

}  // namespace electrical_settings_session_tests
