// The settings dialogs' common frame, run through the settings commands as
// the user runs them: tabs per discipline, what setup shows, the enable
// rules, and the OK that saves in the dialog's one undo step and refreshes
// exactly what draws from a changed setting.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DialogReaders.h"
#include "DocumentChecks.h"
#include "ModuleFixture.h"
#include "RecordFormats.h"
#include "core/records/SharedParams.h"
#include "dialogs/settings/CDuctSettingsDialog.h"
#include "dialogs/settings/CElectricalSettingsDialog.h"
#include "dialogs/settings/CPipingSettingsDialog.h"
#include "rvfc/RVParametricObj.h"
#include "rvfc/SDKLayer.h"
#include "settings/DefaultProfile.h"
#include "settings/DuctSettings.h"
#include "settings/ElectricalSettings.h"
#include "settings/PipingSettings.h"

using namespace Norvaskel;
using Frame = RVFC::RVUI::CMepSettingsDialog;
using StandIn::DialogModel;
using StandIn::DialogScript;

namespace settings_dialog_frame_tests {

// The item ids of a tab control's panes, in order.
std::vector<int64_t> PanesOf(const DialogModel& dialog, int32_t tab) {
    // Each pane id is the userValue of one of the tab item's menu choices, kept in the order the
    // choices are listed. Find(tab) is dereferenced unchecked, so the tab item must exist in the
    // shown model.
    std::vector<int64_t> panes;
    for (const StandIn::MenuChoice& choice : dialog.Find(tab)->choices) panes.push_back(choice.userValue);
    return panes;
}

// Every test starts with the metric default profile already written. The helpers share `engine`,
// so its dialog script, journal and undo history carry across calls within one test.
class SettingsDialogFrameTest : public ModuleFixture {
protected:
    // The user has chosen the metric profile, so new settings formats come
    // with every field.
    SettingsDialogFrameTest() { WriteDefaultProfile(0); }
    // Opens the ducting settings once and confirms, so that every format the
    // dialog reads exists afterwards.
    void OpenedOnceBefore() {
        // The confirming run is asserted to return 1, the OK result. The regeneration journal is
        // then cleared so that later counts cover only the test's own runs.
        ASSERT_EQ(RunDucting(DialogScript().OK()).result, 1);
        engine.Journal().Regenerations().clear();
    }
    // Stores ducting settings as `change` leaves them, in a step of their own.
    void StoreDuctSettings(const std::function<void(DuctSettings&)>& change) {
        // `step` lives until the helper returns, so the save lands in its own "Set up" undo step.
        // That keeps it apart from the single step the dialog's OK makes.
        UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "Set up");
        // As elsewhere in these tests, a newly constructed DuctSettings holds the stored values,
        // so `change` edits on top of what is already saved.
        DuctSettings settings;
        change(settings);
        ASSERT_TRUE(settings.Save());
    }
    // Runs the ducting settings command with the script.
    const StandIn::DialogRun& RunDucting(DialogScript script) {
        // The script must be queued before the menu command runs, because the dialog consumes it.
        // LastRun then records what was shown and what the run returned.
        engine.Dialogs().Script(std::move(script));
        EXPECT_TRUE(engine.Menus().Run("DuctingSettings"));
        return *engine.Dialogs().LastRun();
    }
    // A straight component of the object type, at the origin.
    StandIn::ObjectId Segment(const char* universalName) {
        // The parameter set is wrapped in EXPECT_TRUE, so a refused set fails the test but the
        // helper still returns the object's id.
        const RVHandle object = gSDK->CreateParametricAtPoint(universalName, 0, 0, 0, 0);
        EXPECT_TRUE(RVFC::RVObjects::RVParametricObj(object).Set(SharedParam::kComponentType, "1"));
        return doc().FromHandle(object);
    }
    // How often each object was asked to regenerate since the last call.
    size_t RegenerationsOf(StandIn::ObjectId object) const {
        // Every journal entry equal to `object` counts, duplicates included. For example, a
        // journal of {duct, pipe, duct} gives 2 for the duct.
        return static_cast<size_t>(std::count(regenerations().begin(), regenerations().end(), object));
    }
    const std::vector<StandIn::ObjectId>& regenerations() const {
        // Journal() is reached through the non-const engine, so const is cast away. The live
        // vector is returned, and clearing the journal elsewhere empties it.
        return const_cast<SettingsDialogFrameTest*>(this)->engine.Journal().Regenerations();
    }
};

}  // namespace settings_dialog_frame_tests

using namespace settings_dialog_frame_tests;

// Each command runs once with a script that moves the window and cancels. Main tabs differ per
// discipline, while the calculation and component tab lists are the same for all three.
TEST_F(SettingsDialogFrameTest, EachCommandOpensItsDisciplinesDialogWithItsTabsAndWindowKey) {
    struct Case {
        const char* command;
        std::vector<int64_t> tabs;
        const char* windowCategory;
    };
    const std::vector<Case> cases{
        // Piping adds its fluids and floor-heating tabs.
        {"PipingSettings", {6, 20, 4, 5, 46, 30, 31, 55, 11, 165, 197}, "Norvaskel/MEPSettings"},
        {"DuctingSettings", {6, 20, 4, 5, 46, 30, 31, 55, 11}, "Norvaskel/DuctSettings"},
        {"ElectricalSettings", {6, 20, 4, 5, 46, 31, 11, 76, 144}, "Norvaskel/MEPSettings"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // The window is moved to 40,50 before cancelling, so the stored window position can be
        // checked below.
        engine.Dialogs().Script(DialogScript().Move(40, 50).Cancel());
        ASSERT_TRUE(engine.Menus().Run(c.command));
        const StandIn::DialogRun& run = *engine.Dialogs().LastRun();
        // In these tests 2 is what Cancel yields and 1 is what OK yields.
        EXPECT_EQ(run.result, 2);
        EXPECT_EQ(run.title, TXString::LoadLocalized(c.command, "menu_title"));
        EXPECT_EQ(PanesOf(run.shown, Frame::kMainTabs), c.tabs);
        EXPECT_EQ(PanesOf(run.shown, Frame::kCalculationTabs), (std::vector<int64_t>{91, 89}));
        EXPECT_EQ(PanesOf(run.shown, Frame::kComponentTabs), (std::vector<int64_t>{67, 68}));
        // The window is remembered under the dialog's category, its title standing for the name.
        TXString saved;
        // The lookup key is the category with the dialog title as the name, so a changed title
        // would store the window under another key.
        EXPECT_TRUE(engine.SavedSettings().Read(c.windowCategory, run.title.str(), saved)) << c.windowCategory;
        // Only the first space-separated field is compared: the 40 given to Move.
        EXPECT_EQ(saved.Split(' ').front(), TXString("40"));
        const bool electrical = std::string(c.command) == "ElectricalSettings";
        // Ducting and piping hide the layout check; electrical shows it unusable.
        EXPECT_EQ(run.shown.Find(Frame::kVerifyLayout)->visible, electrical);
        // For ducting and piping the expression is false anyway, so this only requires the
        // electrical check to be disabled.
        EXPECT_FALSE(run.shown.Find(Frame::kVerifyLayout)->enabled && electrical);
    }
    ExpectNoRefusedSteps(engine);
}

// Bare passes a discipline but supplies no settings object, so RunDialog must give up with 0
// before any dialog opens.
TEST_F(SettingsDialogFrameTest, TheFrameIsNeverShownWithoutADisciplinesSettings) {
    // A discipline dialog that names no settings object.
    class Bare : public Frame {
    public:
        Bare() : Frame(Discipline::kDucting) {}
    };
    {
        Bare dialog;
        // The braces destroy the dialog before the open count is read, so nothing left behind by
        // it can change the counts.
        EXPECT_EQ(dialog.RunDialog({}), 0);
    }
    EXPECT_EQ(engine.Dialogs().OpenCount(), 0u);
    EXPECT_TRUE(engine.Dialogs().Runs().empty());
}

TEST_F(SettingsDialogFrameTest, ConfirmingWithoutAChangeKeepsEveryStoredValueTheResponsiveDraggingFlagToo) {
    OpenedOnceBefore();
    StoreDuctSettings([](DuctSettings& s) {
        s.DoResponsiveDragging = true;
        s.AngleSetting = Frame::kByMaterial;
        s.CustomAngles = "15;22.5;30";
        s.Segmentise = true;
    });
    // `before` is read after the store, so it reflects the values that were just saved.
    const DuctSettings before;
    const std::string document = DumpApartFromCounters(doc());
    const StandIn::DialogRun& run = RunDucting(DialogScript().OK());
    ASSERT_EQ(run.result, 1);
    // The flag is shown as stored and cannot be changed here.
    EXPECT_EQ(run.shown.Find(Frame::kResponsiveDragging)->state, 1);
    EXPECT_FALSE(run.shown.Find(Frame::kResponsiveDragging)->enabled);
    // Angles by material: shown chosen, yet never offered.
    EXPECT_TRUE(run.shown.Find(Frame::kAnglesByMaterial)->IsOn());
    EXPECT_FALSE(run.shown.Find(Frame::kAnglesByMaterial)->enabled);
    // The stored semicolon-separated list shows one row per angle, in stored order.
    EXPECT_EQ(ColumnTexts(run.shown, Frame::kCustomAngles), (std::vector<TXString>{"15", "22.5", "30"}));
    const DuctSettings after;
    EXPECT_TRUE(after.DoResponsiveDragging);
    EXPECT_EQ(after.AngleSetting, Frame::kByMaterial);
    EXPECT_EQ(after.CustomAngles, before.CustomAngles);
    EXPECT_TRUE(after.Segmentise);
    // An empty difference means the OK with no edits left the whole document as dumped, counters
    // aside.
    EXPECT_EQ(DocumentDifference(document, DumpApartFromCounters(doc())), "");
    ExpectNoRefusedSteps(run);
}

// No earlier dialog run happens here, so the store itself must cope with an empty angle string
// before the dialog ever reads it.
TEST_F(SettingsDialogFrameTest, AnEmptyAngleListIsStoredEmptyAndShownEmpty) {
    StoreDuctSettings([](DuctSettings& s) {
        s.CustomAngles = "";
        s.AngleSetting = Frame::kCustom;
    });
    const StandIn::DialogRun& run = RunDucting(DialogScript().OK());
    ASSERT_EQ(run.result, 1);
    EXPECT_EQ(run.shown.Find(Frame::kCustomAngles)->list.RowCount(), 0);
    // OK with zero rows stores an empty string, not a placeholder value.
    EXPECT_EQ(DuctSettings().CustomAngles, TXString());
}

// The script flips two check boxes relative to what is stored, switches angles to increment at
// 7.5, and switches fitting lines to a length of 40.
TEST_F(SettingsDialogFrameTest, OkStoresTheDialogsValuesInOneStepThatUndoTakesBackExactly) {
    OpenedOnceBefore();
    const DuctSettings stored;
    const std::string before = DumpApartFromCounters(doc());
    const StandIn::DialogRun& run = RunDucting(DialogScript()
                                                   .Click(Frame::kExtrudeContent)
                                                   .Click(Frame::kPerformanceMode)
                                                   .Click(Frame::kAnglesByIncrement)
                                                   .SetReal(Frame::kAngleIncrement, 7.5)
                                                   .Click(Frame::kFittingLinesByLength)
                                                   .SetReal(Frame::kFittingLineLength, 40)
                                                   .OK());
    ASSERT_EQ(run.result, 1);
    ExpectNoRefusedSteps(run);
    const DuctSettings after;
    // Click toggles a box, so the expected value is the negation of what was stored before.
    EXPECT_EQ(after.Performance_ExtrudeContent, !stored.Performance_ExtrudeContent);
    EXPECT_EQ(after.PerformanceMode, !stored.PerformanceMode);
    EXPECT_EQ(after.AngleSetting, Frame::kByIncrement);
    EXPECT_DOUBLE_EQ(after.AngleIncrement, 7.5);
    // Choosing lines by length turns the by-size flag off.
    EXPECT_FALSE(after.FittingLines_BySize);
    EXPECT_DOUBLE_EQ(after.FittingLines_Length, 40);

    // A single UndoLast restores the whole document, which shows that OK saved everything in one
    // step.
    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_EQ(DocumentDifference(before, DumpApartFromCounters(doc())), "");
}

// Without OpenedOnceBefore the settings formats are absent. Cancel must also take back the formats
// that opening created, not just the edits.
TEST_F(SettingsDialogFrameTest, CancelLeavesTheDocumentAsItWasEvenWhereOpeningMadeTheFormats) {
    // A document without any settings format: opening the dialog makes them.
    const std::string before = DumpApartFromCounters(doc());
    const StandIn::DialogRun& run =
        RunDucting(DialogScript().Click(Frame::kExtrudeContent).SetReal(Frame::kFittingLineLength, 3).Cancel());
    EXPECT_EQ(run.result, 2);
    EXPECT_EQ(DocumentDifference(before, DumpApartFromCounters(doc())), "");
}

// The angle list, add and remove buttons, and increment field are sampled at each `look`. There
// are four looks, taken after each step of the script.
TEST_F(SettingsDialogFrameTest, EnableRulesFollowTheAngleModeAndTheChosenRows) {
    StoreDuctSettings([](DuctSettings& s) {
        s.AngleSetting = Frame::kByDocument;
        s.CustomAngles = "45";
        s.Symbol_Rise.Name = "Rise symbol";
    });
    struct Seen {
        bool list, add, remove, increment;
    };
    std::vector<Seen> seen;
    const auto look = [&](const DialogModel& d) {
        seen.push_back({d.Find(Frame::kCustomAngles)->enabled, d.Find(Frame::kAddAngle)->enabled,
                        d.Find(Frame::kRemoveAngle)->enabled, d.Find(Frame::kAngleIncrement)->enabled});
    };
    // Each flag starts opposite to its expected value, so a Check that never runs makes its
    // expectation fail.
    bool chooseBefore = true, chooseOnRise = false, editOnRise = false, editOnDrop = true;
    const StandIn::DialogRun& run =
        RunDucting(DialogScript()
                       .Check(look)
                       .Click(Frame::kAnglesByIncrement)
                       .Check(look)
                       .Click(Frame::kAnglesCustom)
                       .Check(look)
                       .SelectRows(Frame::kCustomAngles, {0})
                       .Check(look)
                       .Check([&](const DialogModel& d) { chooseBefore = d.Find(Frame::kChooseSymbol)->enabled; })
                       .SelectRows(Frame::kSymbols, {0})
                       .Check([&](const DialogModel& d) {
                           // Row 0 of the symbols list is the rise symbol, which was stored with a
                           // name.
                           chooseOnRise = d.Find(Frame::kChooseSymbol)->enabled && d.Find(Frame::kClearSymbol)->enabled;
                           editOnRise = d.Find(Frame::kEditSymbol)->enabled;
                       })
                       .SelectRows(Frame::kSymbols, {1})
                       .Check([&](const DialogModel& d) { editOnDrop = d.Find(Frame::kEditSymbol)->enabled; })
                       .Cancel());
    ExpectNoRefusedSteps(run);
    ASSERT_EQ(seen.size(), 4u);
    // With angles by document, none of the four controls is usable.
    EXPECT_FALSE(seen[0].list || seen[0].add || seen[0].remove || seen[0].increment);
    EXPECT_TRUE(seen[1].increment);
    EXPECT_FALSE(seen[1].list);
    // In custom mode the list and add are usable, remove waits until a row is chosen, and the
    // increment field is off.
    EXPECT_TRUE(seen[2].list && seen[2].add && !seen[2].remove && !seen[2].increment);
    // Choosing row 0 of the angle list makes remove usable.
    EXPECT_TRUE(seen[3].remove);
    EXPECT_FALSE(chooseBefore);
    EXPECT_TRUE(chooseOnRise);
    EXPECT_TRUE(editOnRise) << "the rise symbol has a name";
    EXPECT_FALSE(editOnDrop) << "the drop symbol has none";
}

TEST_F(SettingsDialogFrameTest, SymbolsShowAsStoredWithTheirScaleAndTurnTicks) {
    StoreDuctSettings([](DuctSettings& s) {
        // Going by the checks below, the fields are name, rotates, scales and kind: the rise is
        // stored rotating and the tee down scaling.
        s.Symbol_Rise = {"Rise symbol", true, false, MEPSettingsSymbol::kRise};
        s.Symbol_TeeDown = {"Tee down", false, true, MEPSettingsSymbol::kTeeDown};
    });
    const StandIn::DialogRun& run = RunDucting(DialogScript().OK());
    const StandIn::ListBrowserModel& symbols = run.shown.Find(Frame::kSymbols)->list;
    // There are six symbol rows, with names in column 1. The rise is row 0 and the tee down is row
    // 5.
    ASSERT_EQ(symbols.RowCount(), 6);
    EXPECT_EQ(ColumnTexts(symbols, 1), (std::vector<TXString>{"Rise symbol", "", "", "", "", "Tee down"}));
    const std::vector<TXString>& images = symbols.Images();
    const auto image = [&](int32_t row, int32_t column) {
        // IndexValue gives an index into the list's image table. at() throws if that index is out
        // of range.
        return images.at(static_cast<size_t>(symbols.IndexValue(row, column)));
    };
    // A rise points along the run: its turn option does not apply, whatever is stored.
    EXPECT_EQ(image(0, 3), TXString("Rerurevidez/Standard Images/DontSave.png"));
    EXPECT_EQ(image(0, 2), TXString("Rerurevidez/Standard Images/Invisible.png"));  // does not scale
    // The tee down was stored as scaling, so its scale column shows this image.
    EXPECT_EQ(image(5, 2), TXString("Rerurevidez/Standard Images/Checkmark.png"));
    // Confirmed unchanged, the symbols are stored as they were.
    const DuctSettings after;
    EXPECT_EQ(after.Symbol_Rise.Name, TXString("Rise symbol"));
    EXPECT_TRUE(after.Symbol_Rise.Rotates);
    EXPECT_TRUE(after.Symbol_TeeDown.Scales);
}

// Electrical lists the six symbols first, so the tick-mark rows start at row 6: Hot at 6, an unset
// mark at 7, Ground at 8.
TEST_F(SettingsDialogFrameTest, ElectricalListsItsTickMarksAfterTheSixSymbols) {
    {
        // The values are stored in their own undo step, as StoreDuctSettings does for ducting.
        UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "Set up");
        ElectricalSettings settings;
        settings.TickMark_HotWire = "Hot";
        settings.TickMark_GroundWire = "Ground";
        ASSERT_TRUE(settings.Save());
    }
    engine.Dialogs().Script(DialogScript().OK());
    ASSERT_TRUE(engine.Menus().Run("ElectricalSettings"));
    const StandIn::DialogRun& run = *engine.Dialogs().LastRun();
    ASSERT_EQ(run.result, 1);
    EXPECT_EQ(ColumnTexts(run.shown, Frame::kSymbols, 1),
              (std::vector<TXString>{"", "", "", "", "", "", "Hot", "", "Ground"}));
    const ElectricalSettings after;
    EXPECT_EQ(after.TickMark_HotWire, TXString("Hot"));
    EXPECT_EQ(after.TickMark_GroundWire, TXString("Ground"));
}

// The stored settings persist from case to case, so each case starts from the state left by the
// previous OK. The pipe segment never reacts to ducting settings.
TEST_F(SettingsDialogFrameTest, OkRegeneratesComponentsExactlyWhenASettingTheyDrawFromChanged) {
    const StandIn::ObjectId duct = Segment("NK_DuctComponent");
    const StandIn::ObjectId pipe = Segment("NK_PipeComponent");
    struct Case {
        const char* name;
        std::function<void(DialogScript&)> edit;
        bool reset;
    };
    const std::vector<Case> cases{
        {"nothing", [](DialogScript&) {}, false},
        {"extrusion", [](DialogScript& s) { s.Click(Frame::kExtrudeContent); }, true},
        {"fitting line length", [](DialogScript& s) { s.SetReal(Frame::kFittingLineLength, 12); }, true},
        {"fitting lines off", [](DialogScript& s) { s.Click(Frame::kShowFittingLines); }, true},
        {"segmentise", [](DialogScript& s) { s.Click(Frame::kSegmentise); }, false},
        {"performance mode", [](DialogScript& s) { s.Click(Frame::kPerformanceMode); }, false},
        {"extrusion off and on again",
         [](DialogScript& s) { s.Click(Frame::kExtrudeContent).Click(Frame::kExtrudeContent); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The journal is cleared per case, so each count covers only that case's OK.
        engine.Journal().Regenerations().clear();
        DialogScript script;
        c.edit(script);
        ASSERT_EQ(RunDucting(script.OK()).result, 1);
        // An affected segment regenerates exactly once, not once per changed setting.
        EXPECT_EQ(RegenerationsOf(duct), c.reset ? 1u : 0u);
        EXPECT_EQ(RegenerationsOf(pipe), 0u) << "another discipline's components draw from their own settings";
    }
}

TEST_F(SettingsDialogFrameTest, ASaveThatFailsIsReportedAndTheDialogStaysOpenUntilCancelled) {
    // The settings format's name is held by an object of another kind.
    StandIn::DefineParametricFormat(doc(), "NK_DuctComponent", "Duct Component");
    const StandIn::ObjectId squatter = StandIn::CreateParametricObject(doc(), "NK_DuctComponent", doc().ActiveLayer());
    ASSERT_TRUE(doc().Rename(squatter, "DuctSettings"));
    engine.Journal().Regenerations().clear();
    const size_t alerts = engine.Alerts().Entries().size();
    // This is set only if the script carries on after OK, meaning the failed save left the dialog
    // open.
    bool openAfterOk = false;
    const StandIn::DialogRun& run = RunDucting(DialogScript()
                                                   .Click(Frame::kExtrudeContent)
                                                   .OK()
                                                   .Check([&](const DialogModel&) { openAfterOk = true; })
                                                   .Cancel());
    EXPECT_TRUE(openAfterOk);
    EXPECT_EQ(run.result, 2);
    // The failure adds at least one alert beyond those recorded before the run.
    EXPECT_GT(engine.Alerts().Entries().size(), alerts);
    EXPECT_TRUE(engine.Journal().Regenerations().empty()) << "nothing is refreshed after a failed save";
}
