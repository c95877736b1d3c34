/*
 * Scripts the insulation and lining type dialog, its range sub-dialog and the insulation selection
 * dialog, and checks the shown state, the refusals and the returned records. Each Add or Edit
 * range click in the type dialog opens a range dialog that plays the next queued script. Choosing
 * the new-type entry in the selection dialog opens a type dialog. Ranges come back sorted by
 * start, and new types and ranges carry id -1 until they are stored. The range dialog refuses a
 * start within a hundredth of another range's start.
 */
#include <gtest/gtest.h>

#include "DialogReaders.h"
#include "ModuleFixture.h"
#include "dialogs/settings/CMEPSettingsDialog_NewInsulation.h"
#include "dialogs/settings/CMEPSettingsDialog_NewInsulationRange.h"
#include "dialogs/settings/CMEPSettingsDialog_SelectInsulation.h"
#include "settings/InsulationTypes.h"

using namespace Norvaskel;
using StandIn::DialogModel;
using StandIn::DialogScript;

namespace insulation_type_dialog_tests {

using TypeDialog = RVFC::RVUI::CMEPSettingsDialog_NewInsulation;
using RangeDialog = RVFC::RVUI::CMEPSettingsDialog_NewInsulationRange;
using SelectDialog = CMEPSettingsDialog_SelectInsulation;

// Projects a list onto its starting values in list order, so that the order can be compared as a
// whole.
std::vector<double> Starts(const InsulationRangeList& ranges) {
    std::vector<double> starts;
    for (const InsulationRange& range : ranges) starts.push_back(range.StartingFrom);
    return starts;
}

class InsulationTypeDialogTest : public ModuleFixture {
protected:
    // A range dialog's script: the two values, then OK.
    DialogScript Range(double start, double thickness) {
        return DialogScript().SetReal(RangeDialog::kStart, start).SetReal(RangeDialog::kThickness, thickness).OK();
    }
    size_t AlertCount() { return engine.Alerts().Entries().size(); }
};

// Three Add clicks consume the range scripts 50, 20 and 35, and the list sorts them to 20, 35, 50.
// Editing row 0, which is the range starting at 20, consumes the fourth script and moves that
// range to 60 with thickness 40. The result is therefore 35, 50, 60.
TEST_F(InsulationTypeDialogTest, RangesStaySortedByStartAsTheyAreAddedAndEdited) {
    // Starts true, so a false result shows that OK really was disabled before a name was typed.
    bool okBeforeName = true;
    size_t rowsAfterAdding = 0;
    engine.Dialogs().Script(
        DialogScript()
            .Check([&](const DialogModel& d) { okBeforeName = d.Find(RVDialogEvent::kOK)->enabled; })
            .SetText(TypeDialog::kName, "Mineral wool")
            .Click(TypeDialog::kAddRange)
            .Click(TypeDialog::kAddRange)
            .Click(TypeDialog::kAddRange)
            .Check([&](const DialogModel& d) {
                rowsAfterAdding = static_cast<size_t>(d.Find(TypeDialog::kRanges)->list.RowCount());
            })
            .SelectRows(TypeDialog::kRanges, {0})
            .Click(TypeDialog::kEditRange)
            .OK());
    engine.Dialogs().Script(Range(50, 30));
    engine.Dialogs().Script(Range(20, 20));
    engine.Dialogs().Script(Range(35, 25));
    engine.Dialogs().Script(Range(60, 40));
    TypeDialog dialog(Discipline::kDucting, InsulationRecord{});
    ASSERT_EQ(dialog.RunDialog({}), 1);
    ExpectNoRefusedSteps(engine);
    EXPECT_FALSE(okBeforeName) << "a new type has no name yet";
    EXPECT_EQ(rowsAfterAdding, 3u);
    InsulationRecord made;
    InsulationRangeList ranges;
    dialog.GetInsulation(made, ranges);
    EXPECT_EQ(made.Name, TXString("Mineral wool"));
    EXPECT_EQ(made.ID, -1) << "the store gives the id";
    EXPECT_EQ(Starts(ranges), (std::vector<double>{35, 50, 60}));
    EXPECT_DOUBLE_EQ(ranges.back().Thickness, 40);
    // Ranges of an unsaved type are not linked to any type yet.
    for (const InsulationRange& range : ranges) EXPECT_EQ(range.TypeID, -1);
}

// 50.005 and 49.995 lie within 0.01 of 50 and are refused, while 50.02 is accepted. Editing
// position 1 at 100 matches only its own start and is accepted. Moving it to 50 collides with
// range 0. A start of -5 is clamped to 0 and accepted.
TEST_F(InsulationTypeDialogTest, AStartWithinAHundredthOfAnotherRangeIsRefused) {
    // A range of the list and a start typed in the range dialog.
    InsulationRangeList ranges{{50, 20, 3}, {100, 30, 3}};
    struct Case {
        double start;
        int64_t position;  // of the edited range; -1 for a new one
        bool refused;
    };
    const Case cases[] = {
        {50.005, -1, true}, {49.995, -1, true}, {50.02, -1, false}, {100, 1, false},  // a range keeps its own start
        {50, 1, true},      {-5, -1, false},                                          // a negative start is 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + " at " + std::to_string(c.position));
        const size_t before = AlertCount();
        // Cancel is reached only when the OK is refused, and it makes the run return 2.
        engine.Dialogs().Script(Range(c.start, 10).Cancel());
        // A new range is a default record at position -1. An edited one is a copy of its list
        // entry.
        const InsulationRange edited = c.position >= 0 ? ranges[size_t(c.position)] : InsulationRange{};
        RangeDialog dialog(ranges, edited, c.position);
        const int32_t result = dialog.RunDialog({});
        EXPECT_EQ(result, c.refused ? 2 : 1);
        EXPECT_EQ(AlertCount(), before + (c.refused ? 1 : 0));
        if (c.refused)
            EXPECT_EQ(engine.Alerts().Entries().back().message,
                      TXString::LoadLocalized("InsulationObject", "RangeInUse"));
        else
            EXPECT_DOUBLE_EQ(dialog.GetRange().StartingFrom, std::max(0.0, c.start));
    }
}

// The OK button follows the thickness as it is typed: -5 disables it and 2 enables it. An empty
// list and position -1 make this a new range.
TEST_F(InsulationTypeDialogTest, ARangeNeedsAThicknessAboveZero) {
    bool okAtMinusFive = true, okAtTwo = false;
    engine.Dialogs().Script(
        DialogScript()
            .SetReal(RangeDialog::kThickness, -5)
            .Check([&](const DialogModel& d) { okAtMinusFive = d.Find(RVDialogEvent::kOK)->enabled; })
            .SetReal(RangeDialog::kThickness, 2)
            .Check([&](const DialogModel& d) { okAtTwo = d.Find(RVDialogEvent::kOK)->enabled; })
            .OK());
    RangeDialog dialog({}, InsulationRange{}, -1);
    ASSERT_EQ(dialog.RunDialog({}), 1);
    EXPECT_FALSE(okAtMinusFive);
    EXPECT_TRUE(okAtTwo);
}

// Three scripts run in turn: the type dialog, the range dialog opened by Add (40, 12) and the
// range dialog opened by Edit. The edit shows 40 and 12 and changes only the thickness. The start
// of 40 meets only its own range, so no alert is raised.
TEST_F(InsulationTypeDialogTest, ARangeAddedInTheSameRunOpensWithItsValuesAndKeepsItsOwnStart) {
    double shownStart = -1, shownThickness = -1;
    engine.Dialogs().Script(DialogScript()
                                .SetText(TypeDialog::kName, "Foam")
                                .Click(TypeDialog::kAddRange)
                                .SelectRows(TypeDialog::kRanges, {0})
                                .Click(TypeDialog::kEditRange)
                                .OK());
    engine.Dialogs().Script(Range(40, 12));
    engine.Dialogs().Script(DialogScript()
                                .Check([&](const DialogModel& d) {
                                    shownStart = d.Find(RangeDialog::kStart)->real;
                                    shownThickness = d.Find(RangeDialog::kThickness)->real;
                                })
                                .SetReal(RangeDialog::kThickness, 14)
                                .OK());
    TypeDialog dialog(Discipline::kPiping, InsulationRecord{});
    const size_t before = AlertCount();
    ASSERT_EQ(dialog.RunDialog({}), 1);
    EXPECT_EQ(AlertCount(), before);
    EXPECT_DOUBLE_EQ(shownStart, 40);
    EXPECT_DOUBLE_EQ(shownThickness, 12);
    InsulationRecord made;
    InsulationRangeList ranges;
    dialog.GetInsulation(made, ranges);
    ASSERT_EQ(ranges.size(), 1u);
    EXPECT_DOUBLE_EQ(ranges[0].Thickness, 14);
}

// A stored lining opens with its class, roughness and both ranges. Edit and Remove do nothing
// without a selected row. The ranges are stored as 200 then 0 but listed sorted, so row 1 is the
// range at 200, and removing it leaves only the start 0.
TEST_F(InsulationTypeDialogTest, AStoredLiningOpensWithItsClassRoughnessAndRangesAndEditOrRemoveNeedARow) {
    const int32_t acoustic = doc().AddClass("Acoustic");
    LiningRecord lining;
    lining.Name = "Felt";
    lining.ClassId = acoustic;
    lining.Roughness = 0.3;
    InsulationRangeList stored{{200, 25, -1}, {0, 10, -1}};
    AddLining(Discipline::kDucting, lining, stored);
    // An insulation with the same id does not share the lining's ranges.
    InsulationRecord wool;
    wool.Name = "Wool";
    InsulationRangeList woolRanges{{0, 50, -1}};
    AddInsulation(Discipline::kDucting, wool, woolRanges);

    TXString shownClass;
    std::vector<TXString> shownStarts;
    double shownRoughness = 0;
    engine.Dialogs().Script(DialogScript()
                                .Check([&](const DialogModel& d) {
                                    const StandIn::DialogItem& classes = *d.Find(TypeDialog::kClass);
                                    if (classes.selected >= 0)
                                        shownClass = classes.choices[size_t(classes.selected)].text;
                                    shownStarts = ColumnTexts(d, TypeDialog::kRanges);
                                    shownRoughness = d.Find(TypeDialog::kRoughness)->real;
                                })
                                .Click(TypeDialog::kEditRange)  // no row selected: nothing
                                .Click(TypeDialog::kRemoveRange)
                                .SelectRows(TypeDialog::kRanges, {1})
                                .Click(TypeDialog::kRemoveRange)
                                .SetReal(TypeDialog::kRoughness, 0.5)
                                .OK());
    // lining.ID is read after AddLining, and the edited record is expected to keep that same id.
    TypeDialog dialog(Discipline::kDucting, FindLining(Discipline::kDucting, lining.ID));
    ASSERT_EQ(dialog.RunDialog({}), 1);
    ExpectNoRefusedSteps(engine);
    EXPECT_EQ(shownClass, TXString("Acoustic"));
    EXPECT_EQ(shownStarts.size(), 2u);
    EXPECT_DOUBLE_EQ(shownRoughness, 0.3);
    LiningRecord edited;
    InsulationRangeList ranges;
    dialog.GetLining(edited, ranges);
    EXPECT_EQ(edited.ID, lining.ID);
    EXPECT_EQ(edited.ClassId, acoustic);
    EXPECT_DOUBLE_EQ(edited.Roughness, 0.5);
    EXPECT_EQ(Starts(ranges), std::vector<double>{0});
}

// A piping insulation, unlike a lining, has neither the roughness field nor its label, and it
// carries the new-insulation title. Cancel gives 2.
TEST_F(InsulationTypeDialogTest, AnInsulationHasNoRoughnessRow) {
    engine.Dialogs().Script(DialogScript().Cancel());
    TypeDialog dialog(Discipline::kPiping, InsulationRecord{});
    EXPECT_EQ(dialog.RunDialog({}), 2);
    const DialogModel& shown = engine.Dialogs().LastRun()->shown;
    EXPECT_EQ(shown.Find(TypeDialog::kRoughness), nullptr);
    EXPECT_EQ(shown.Find(TypeDialog::kRoughnessLabel), nullptr);
    EXPECT_EQ(shown.title, TXString::LoadLocalized("MEPSettings", "dialog_NewInsulationTitle"));
}

// Position 1 of the choice is the divider, on which OK stays disabled. Choosing position 2, the
// new-type entry, opens a type dialog that plays the second script. Its Add range click opens a
// range dialog that plays the third script. The created type is stored with an id, becomes the
// choice and enables OK.
TEST_F(InsulationTypeDialogTest, TheNewTypeEntryOfTheChoiceCreatesTheTypeAndChoosesIt) {
    InsulationRecord wool;
    wool.Name = "Wool";
    InsulationRangeList woolRanges{{0, 20, -1}};
    AddInsulation(Discipline::kDucting, wool, woolRanges);
    std::vector<TXString> entries;
    bool okOnNewEntry = true, okOnNewType = false;
    engine.Dialogs().Script(
        DialogScript()
            .Check([&](const DialogModel& d) { entries = ChoiceTexts(d, SelectDialog::kType); })
            .Choose(SelectDialog::kType, 1)  // the divider
            .Check([&](const DialogModel& d) { okOnNewEntry = d.Find(RVDialogEvent::kOK)->enabled; })
            .Choose(SelectDialog::kType, 2)
            .Check([&](const DialogModel& d) { okOnNewType = d.Find(RVDialogEvent::kOK)->enabled; })
            .OK());
    engine.Dialogs().Script(DialogScript().SetText(TypeDialog::kName, "Armaflex").Click(TypeDialog::kAddRange).OK());
    engine.Dialogs().Script(Range(0, 19));
    SelectDialog dialog(Discipline::kDucting, 100, false, true);
    ASSERT_EQ(dialog.RunDialog({}), 1);
    ExpectNoRefusedSteps(engine);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[1], TXString("-"));
    EXPECT_FALSE(okOnNewEntry) << "the divider is no type";
    EXPECT_TRUE(okOnNewType);
    double thickness = 0;
    bool byRange = false;
    const InsulationRecord chosen = dialog.GetSelectedInsulation(thickness, byRange);
    EXPECT_EQ(chosen.Name, TXString("Armaflex"));
    EXPECT_NE(chosen.ID, -1);
    // 19 is the thickness from the new type's only range, which starts at 0.
    EXPECT_DOUBLE_EQ(thickness, 19) << "the new type's fitting range";
    InsulationRangeList all;
    // Reads every stored ducting range to confirm that one range was saved under the new type's
    // id.
    ASSERT_TRUE(ReadInsulationRanges(Discipline::kDucting, all, false));
    EXPECT_EQ(GetRangesOfInsulation(all, chosen.ID, false).size(), 1u);
}

// Choosing position 1 opens a type dialog whose script cancels. The entry stays chosen with OK
// disabled, the outer Cancel returns 2 and no piping lining is stored.
TEST_F(InsulationTypeDialogTest, ACancelledCreationLeavesTheNewTypeEntryChosenAndOkDisabled) {
    bool okAfter = true;
    engine.Dialogs().Script(DialogScript()
                                .Choose(SelectDialog::kType, 1)
                                .Check([&](const DialogModel& d) { okAfter = d.Find(RVDialogEvent::kOK)->enabled; })
                                .Cancel());
    engine.Dialogs().Script(DialogScript().Cancel());
    SelectDialog dialog(Discipline::kPiping, 50, true, false);
    EXPECT_EQ(dialog.RunDialog({}), 2);
    EXPECT_FALSE(okAfter);
    EXPECT_TRUE(LoadLinings(Discipline::kPiping).empty());
}

}  // namespace insulation_type_dialog_tests
