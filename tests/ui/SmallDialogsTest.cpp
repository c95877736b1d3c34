#include "ModuleFixture.h"
#include "ui/dialogs/CAlignmentDialog.h"
#include "ui/dialogs/CRealDialog.h"
#include "ui/dialogs/CSelectFromListDialog.h"
#include "ui/dialogs/CstrDialog.h"

using namespace RVFC::RVUI;
using StandIn::DialogModel;
using StandIn::DialogScript;
using StandIn::Placement;

namespace {

class SmallDialogsTest : public ModuleFixture {
protected:
    // A script is set before RunDialog, which plays it against the shown dialog.
    void Script(DialogScript script) { engine.Dialogs().Script(std::move(script)); }
    const StandIn::DialogRun& LastRun() { return *engine.Dialogs().LastRun(); }
};

// One run: the starting code, the items clicked in order, whether it ends with OK, and the code
// expected afterwards.
struct AlignmentCase {
    int32_t initial;
    std::vector<int32_t> clicks;
    bool ok;
    int32_t expected;
};

}  // namespace

TEST_F(SmallDialogsTest, AlignmentDialogOpensOnItsCodeAndAnswersTheButtonLeftOn) {
    const std::vector<AlignmentCase> cases{
        {22, {11}, true, 33},                          // centre on at first; bottom right chosen
        {13, {9, 3}, true, 11},                        // the last click counts
        {0, {}, true, 0},                              // no button for the code: it stays
        {14, {}, true, 14},     {31, {5}, false, 31},  // Cancel changes nothing
    };
    for (const AlignmentCase& c : cases) {
        SCOPED_TRACE(c.initial);
        CAlignmentDialog dialog(c.initial);
        DialogScript script;
        for (int32_t item : c.clicks) script.Click(item);
        Script(c.ok ? script.OK() : script.Cancel());
        EXPECT_EQ(dialog.RunDialog({}), c.ok ? 1 : 2);
        EXPECT_EQ(dialog.GetAlignment(), c.expected);
        // Items 3 to 11 are the buttons, and the shown model is the one the dialog opened with, so
        // exactly the button whose code is the starting code is on; for code 0 none is.
        for (int32_t item = 3; item <= 11; ++item)
            EXPECT_EQ(LastRun().shown.Find(item)->IsOn(), CAlignmentDialog::CodeOfItem(item) == c.initial) << item;
    }
}

TEST_F(SmallDialogsTest, AlignmentButtonsFormAGridInsideTheFrame) {
    CAlignmentDialog dialog(22);
    dialog.RunDialog({});
    const DialogModel& shown = LastRun().shown;
    EXPECT_EQ(shown.title, TXString("Alignment"));
    // The frame, item 12, is placed first and holds the nine buttons.
    EXPECT_EQ(shown.Find(12)->placement, Placement::First);
    EXPECT_EQ(shown.ItemsIn(12), (std::vector<int32_t>{3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(shown.Find(3)->placement, Placement::FirstInGroup);
    // Each row begins below the first button of the row above and continues to the right, for
    // example 6 below 3 and 9 below 6.
    for (const auto& [item, placement, reference] :
         std::vector<std::tuple<int32_t, Placement, int32_t>>{{4, Placement::Right, 3},
                                                              {5, Placement::Right, 4},
                                                              {6, Placement::Below, 3},
                                                              {8, Placement::Right, 7},
                                                              {9, Placement::Below, 6},
                                                              {11, Placement::Right, 10}}) {
        EXPECT_EQ(shown.Find(item)->placement, placement) << item;
        EXPECT_EQ(shown.Find(item)->reference, reference) << item;
    }
}

TEST_F(SmallDialogsTest, RealDialogAnswersOnlyAfterOk) {
    {
        CRealDialog dialog("Length", 1500, 3);
        Script(DialogScript().SetReal(3, 2750.5).OK());
        EXPECT_EQ(dialog.RunDialog({}), 1);
        EXPECT_EQ(dialog.GetValue(), 2750.5);
        const StandIn::DialogItem& field = *LastRun().shown.Find(3);
        // The field opens with the initial 1500, and the third constructor argument becomes its
        // edit kind.
        EXPECT_EQ(field.real, 1500);
        EXPECT_EQ(field.editKind, 3);
        EXPECT_EQ(field.width, 10);
    }
    {
        CRealDialog dialog("Length", 1500, 3);
        Script(DialogScript().SetReal(3, 2750.5).Cancel());
        EXPECT_EQ(dialog.RunDialog({}), 2);
        // After Cancel the value is 0, not the initial 1500.
        EXPECT_EQ(dialog.GetValue(), 0);
    }
    // Without a script the run answers 2, just as for Cancel.
    CRealDialog unscripted("Slope", 2, 1);
    EXPECT_EQ(unscripted.RunDialog({}), 2);
    EXPECT_EQ(unscripted.GetValue(), 0);
}

TEST_F(SmallDialogsTest, TextDialogAnswersOnlyAfterOk) {
    CstrDialog dialog("Name", "Supply");
    Script(DialogScript()
               .Check([](const DialogModel& shown) { EXPECT_EQ(shown.Find(3)->text, TXString("Supply")); })
               .SetText(3, "Return")
               .OK());
    EXPECT_EQ(dialog.RunDialog({}), 1);
    EXPECT_EQ(dialog.GetText(), TXString("Return"));

    CstrDialog cancelled("Name", "Supply");
    Script(DialogScript().SetText(3, "Return").Cancel());
    cancelled.RunDialog({});
    // After Cancel the text is empty, not the initial "Supply".
    EXPECT_EQ(cancelled.GetText(), TXString());
}

TEST_F(SmallDialogsTest, RealAndTextDialogsShareTheirPlaceAndNeverMoveIt) {
    // Both dialogs read their position from this one strDialog entry.
    engine.SavedSettings().Write("strDialog", "strDialog", "10 20 410 320");
    CRealDialog real("Length", 0, 3);
    Script(DialogScript().Move(300, 300).OK());
    real.RunDialog({});
    // The move during the run is not saved, so the next dialog opens at the same bounds.
    EXPECT_EQ(LastRun().shown.bounds, (RVDialogRect{10, 20, 410, 320}));
    CstrDialog text("Name", {});
    text.RunDialog({});
    EXPECT_EQ(LastRun().shown.bounds, (RVDialogRect{10, 20, 410, 320}));
    TXString saved;
    engine.SavedSettings().Read("strDialog", "strDialog", saved);
    EXPECT_EQ(saved, TXString("10 20 410 320"));
    // Still a single entry, because the text dialog shares the real dialog's key.
    EXPECT_EQ(engine.SavedSettings().Size(), 1u);
}

TEST_F(SmallDialogsTest, SelectFromListAnswersTheSelectedRowsInOrder) {
    const std::vector<TXString> entries{"Ducts", "Pipes", "Cables"};
    {
        CSelectFromListDialog dialog(entries, "Worksheets");
        // Rows chosen out of order come back sorted by index.
        Script(DialogScript().SelectRows(3, {2, 0}).OK());
        EXPECT_EQ(dialog.RunDialog({}), 1);
        EXPECT_EQ(dialog.GetSelection(), (std::vector<uint64_t>{0, 2}));
        const StandIn::ListBrowserModel& list = LastRun().shown.Find(3)->list;
        ASSERT_EQ(list.ColumnCount(), 1);
        EXPECT_EQ(list.GetColumn(0)->title, TXString("Name"));
        EXPECT_EQ(list.GetColumn(0)->width, 300);
        EXPECT_EQ(list.Text(1, 0), TXString("Pipes"));
        EXPECT_EQ(list.options, (std::map<int32_t, int64_t>{{934, 0}, {939, 0}, {1075, 0}, {1093, 0}, {1266, 1}}));
        EXPECT_EQ(LastRun().shown.Find(1)->helpText, TXString("Accepts the changes and closes the dialog."));
        EXPECT_EQ(LastRun().shown.Find(3)->edgeBinding, (std::array<bool, 4>{true, true, true, true}));
    }
    // Position kept under the title, as the dialog has no name of its own.
    EXPECT_TRUE(engine.SavedSettings().Contains("Norvaskel/SelectFromList", "Worksheets"));
    EXPECT_TRUE(engine.SavedSettings().Contains("Norvaskel/SelectFromList", "LBCOL1"));

    // OK with nothing chosen gives an empty selection.
    CSelectFromListDialog none(entries, "Worksheets");
    Script(DialogScript().OK());
    none.RunDialog({});
    EXPECT_TRUE(none.GetSelection().empty());

    CSelectFromListDialog cancelled(entries, "Worksheets");
    Script(DialogScript().SelectRows(3, {1}).Cancel());
    cancelled.RunDialog({});
    EXPECT_TRUE(cancelled.GetSelection().empty());

    // Even with no entries, the list still shows its Name column, with no rows.
    CSelectFromListDialog empty({}, "Worksheets");
    empty.RunDialog({});
    EXPECT_EQ(LastRun().shown.Find(3)->list.ColumnCount(), 1);
    EXPECT_EQ(LastRun().shown.Find(3)->list.RowCount(), 0);
}
