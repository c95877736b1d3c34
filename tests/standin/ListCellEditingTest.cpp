/*
 * Tests in-place cell editing in a scripted modal dialog. The fixture creates the dialog through
 * the host callback and adds list item 3 and search box item 4. The list has three rows whose
 * choice column starts at "no". Rows 0 and 1 edit their first column as text and row 2 edits it
 * through a choice list. Each test queues a DialogScript, runs the dialog with
 * EditingDialog::Handle logging the list events, and then reads the list as it stood at close
 * through Closed().
 */
#include <gtest/gtest.h>

#include <vector>

#include "Engine.h"
#include "HostSDK.h"

using namespace StandIn;

namespace list_cell_editing_tests {

// Plays a dialog with one list (item 3) (one text column, one choice column of two
// images) and a search field: it logs each list event's kind and answers
// the host's question for choices with "a" (0) and "b" (5).
struct EditingDialog {
    std::vector<int32_t> kinds;
    HostSDK* sdk = nullptr;
    // OK and Cancel are returned as the item itself. Other items, or non-list events, return 0.
    // For list events the handler reads the event kind, logs it, and answers kEditChoicesWanted
    // with the choices a and b.
    static int32_t Handle(int32_t dialog, int32_t item, intptr_t data, void* context) {
        auto* self = static_cast<EditingDialog*>(context);
        if (item == RVDialogEvent::kOK || item == RVDialogEvent::kCancel) return item;
        if (item != 3 || data != RVDialogEvent::kListBrowser) return 0;
        int32_t kind = 0, row = -1, column = -1;
        self->sdk->GetListBrowserEventInfo(dialog, item, kind, row, column);
        self->kinds.push_back(kind);
        if (kind == RVListEvent::kEditChoicesWanted)
            self->sdk->SetListEditChoices(dialog, item, {{"a", 0}, {"b", 5}}, 0);
        return 0;
    }
};

}  // namespace list_cell_editing_tests

class ListCellEditingTest : public ::testing::Test {
protected:
    static constexpr int32_t kList = 3;
    static constexpr int32_t kSearch = 4;

    ListCellEditingTest() {
        const TXString title = "Test", ok = "OK", cancel = "Cancel";
        // The host callback fills in block.dialog, which the items below are added to.
        HostCallback::CreateDialogBlock block{&title, &ok, &cancel, false, false, false};
        engine.Callback()->Call(HostCallback::kCreateDialog, &block);
        dialog = block.dialog;
        RVDialogItemDesc list;
        list.item = kList;
        list.kind = RVDialogItemKind::ListBrowser;
        RVDialogItemDesc search;
        search.item = kSearch;
        search.kind = RVDialogItemKind::SearchBox;
        sdk.CreateDialogItem(dialog, list);
        sdk.CreateDialogItem(dialog, search);
        sdk.AddListColumn(dialog, kList, "Text", 100);
        sdk.AddListColumn(dialog, kList, "Tick", 40);
        sdk.AddListColumnChoice(dialog, kList, 1, "no", 0);
        sdk.AddListColumnChoice(dialog, kList, 1, "yes", 1);
        for (int32_t row = 0; row < 3; ++row) {
            sdk.AddListRow(dialog, kList, "", 0);
            sdk.SetListCellIndexValue(dialog, kList, row, 1, 0);
        }
        sdk.SetListCellEditMode(dialog, kList, 0, 0, RVListCellEdit::kText);
        sdk.SetListCellEditMode(dialog, kList, 1, 0, RVListCellEdit::kText);
        sdk.SetListCellEditMode(dialog, kList, 2, 0, RVListCellEdit::kChoiceList);
        // Must be set before any Run, because Handle dereferences sdk.
        played.sdk = &sdk;
    }
    // Queues the script, runs the dialog, and returns the engine's record of the run that just
    // ended.
    const DialogRun& Run(const DialogScript& script) {
        engine.Dialogs().Script(script);
        sdk.RunModalDialog(dialog, &list_cell_editing_tests::EditingDialog::Handle, &played);
        return *engine.Dialogs().LastRun();
    }
    const ListBrowserModel& Closed() { return engine.Dialogs().LastRun()->closed.Find(kList)->list; }

    Engine engine;
    HostSDK& sdk = engine.SDK();
    list_cell_editing_tests::EditingDialog played;
    int32_t dialog = 0;
};

TEST_F(ListCellEditingTest, ATypedValueGoesToTheSelectedRowsEditedTheSameWay) {
    sdk.EnableListEditOfSelection(dialog, kList, true);
    // Rows 0 to 2 are selected and edit of the selection is on, so the text typed into row 1
    // spreads to the other rows.
    const DialogRun& run = Run(DialogScript().SelectRows(kList, {0, 1, 2}).EditCell(kList, 1, 0, "typed").OK());
    EXPECT_TRUE(run.refused.empty());
    EXPECT_EQ(Closed().Text(0, 0), "typed");
    EXPECT_EQ(Closed().Text(1, 0), "typed");
    EXPECT_TRUE(Closed().Text(2, 0).IsEmpty());  // edited through its choices: not the same way
    EXPECT_EQ(Closed().SelectedRows(), (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(played.kinds.back(), RVListEvent::kCellValueChanged);
    ASSERT_TRUE(Closed().lastEdit.has_value());
    // A text edit records a value of -1 in lastEdit.
    EXPECT_EQ(Closed().lastEdit->value, -1);
}

TEST_F(ListCellEditingTest, WithoutEditOfTheSelectionOnlyTheEditedCellChanges) {
    const DialogRun& run = Run(DialogScript().SelectRows(kList, {0, 1}).EditCell(kList, 1, 0, "one").OK());
    EXPECT_TRUE(run.refused.empty());
    EXPECT_TRUE(Closed().Text(0, 0).IsEmpty());
    EXPECT_EQ(Closed().Text(1, 0), "one");
}

TEST_F(ListCellEditingTest, AChoiceCellAsksForItsChoicesAndTakesOneOfThem) {
    const DialogRun& run = Run(DialogScript()
                                   .EditCell(kList, 2, 0, "b")
                                   .EditCell(kList, 2, 0, "c")  // not offered
                                   .EditCell(kList, 2, 1, "x")  // not edited in place
                                   .EditCell(kList, 7, 0, "a")  // no such row
                                   .OK());
    // Three edits are refused: "c" was not offered, column 1 is not set for in-place editing, and
    // row 7 does not exist.
    EXPECT_EQ(run.refused.size(), 3u);
    EXPECT_EQ(Closed().Text(2, 0), "b");
    // The refused "c" asks for the choices again, while the edits of column 1 and row 7 raise no
    // event.
    EXPECT_EQ(played.kinds, (std::vector<int32_t>{RVListEvent::kEditChoicesWanted, RVListEvent::kCellValueChanged,
                                                  RVListEvent::kEditChoicesWanted}));
    // The choices are taken only as the answer to the host's question.
    EXPECT_FALSE(sdk.SetListEditChoices(dialog, kList, {{"z", 1}}, 0));
}

TEST_F(ListCellEditingTest, AClickInASelectedRowMovesTheChoiceOfEverySelectedRow) {
    sdk.EnableListEditOfSelection(dialog, kList, true);
    // Clicking the tick cell of selected row 2 moves rows 0 and 2 from "no" (0) to "yes" (1). Row
    // 1 is not selected and stays at 0.
    Run(DialogScript().SelectRows(kList, {0, 2}).ClickCell(kList, 2, 1).OK());
    EXPECT_EQ(Closed().IndexValue(0, 1), 1);
    EXPECT_EQ(Closed().IndexValue(1, 1), 0);
    EXPECT_EQ(Closed().IndexValue(2, 1), 1);
    EXPECT_EQ(Closed().SelectedRows(), (std::vector<int32_t>{0, 2}));
}

TEST_F(ListCellEditingTest, ASearchFieldTakesTypedTextAndTheHostTellsItsVersion) {
    Run(DialogScript().SetText(kSearch, "pdf").OK());
    EXPECT_EQ(engine.Dialogs().LastRun()->closed.Find(kSearch)->text, "pdf");

    int16_t product = 0, major = 0, minor = 0, maintenance = 0;
    sdk.GetHostVersionInfo(product, major, minor, maintenance);
    EXPECT_EQ(major, 28);
    // The reported major version follows the session's hostMajorVersion, which starts at 28.
    engine.Session().hostMajorVersion = 29;
    sdk.GetHostVersionInfo(product, major, minor, maintenance);
    EXPECT_EQ(major, 29);
}
