/*
 * Drives the CValidateImportWSDialog import review dialog with scripted steps over a small
 * worksheet block, then checks the list it showed and the choices it saved. Run queues the script
 * and runs the dialog, recording its result and the recalculate choice, and returns the list
 * browser model as it was when the dialog closed. Saved reads a stored choice under the dialog's
 * category. The tests cover column layout and cell colours, the three hide filters, a block with
 * nothing changed, what OK and Cancel save, and the precedence of a type mismatch over a missing
 * record.
 */
#include "DialogReaders.h"
#include "ListBrowserOptions.h"
#include "ModuleFixture.h"
#include "organisation/worksheets/CValidateImportWSDialog.h"

using namespace Norvaskel;
using RVFC::RVUI::CValidateImportWSDialog;
using Item = CValidateImportWSDialog::Item;

namespace import_review_dialog_tests {

// The settings category that the dialog saves under, used both by Saved and by tests that write a
// choice beforehand.
constexpr const char* kCategory = "Norvaskel/ValidateImportWSDialog";

// A block of three columns: the index (read-only), a real field, a text
// field; two object rows, the second changing the flow.
WorksheetBlock Block() {
    WorksheetBlock block;
    block.worksheetName = "Pumps";
    block.indexColumn = 0;
    block.headerRow = 1;
    auto column = [](const char* formula, const char* field, int32_t type) {
        WorksheetColumn c;
        c.formula = formula;
        c.fieldName = field;
        // A column with no field name gets no record format, as the index column does.
        c.recordFormatName = *field ? "Pump" : "";
        c.fieldType = type;
        return c;
    };
    WorksheetColumn index = column(kIndexFormula, "", 1);
    index.isIndex = true;
    index.readOnly = true;
    WorksheetColumn flow = column("='Pump'.'Flow'", "Flow", 3);
    flow.title = "Flow rate";
    WorksheetColumn name = column("='Pump'.'Name'", "Name", 4);
    // Only the flow column is marked changed, so hiding unchanged columns drops the name column.
    flow.changed = true;
    block.columns = {{0, index}, {1, flow}, {2, name}};
    ImportRow same;
    // The index cell has no stored value, only the sheet's number.
    same.cells[0] = {.storedValue = {}, .sheetValue = int32_t{11}};
    same.cells[1] = {.storedValue = 2.5, .sheetValue = 2.5};
    same.cells[2] = {.storedValue = TXString("P1"), .sheetValue = TXString("P1")};
    ImportRow changed;
    changed.cells[0] = {.storedValue = {}, .sheetValue = int32_t{12}};
    // Stored 3 against sheet 4, marked changed: the two cells show "3" and "4", and the sheet side
    // is coloured green.
    changed.cells[1] = {.storedValue = 3.0, .sheetValue = 4.0, .changed = true};
    // No stored value, with the record marked missing, so the document's name cell shows a
    // placeholder text.
    changed.cells[2] = {.storedValue = {}, .sheetValue = TXString("P2"), .recordMissing = true};
    block.rows = {same, changed};
    return block;
}

class ImportReviewDialogTest : public ModuleFixture {
protected:
    // Runs the dialog under the script; the list as it closed.
    StandIn::ListBrowserModel Run(StandIn::DialogScript script, WorksheetBlock block = Block()) {
        engine.Dialogs().Script(std::move(script));
        CValidateImportWSDialog dialog(std::move(block));
        result = dialog.RunDialog({});
        recalculate = dialog.GetRecalcAfterImport();
        const StandIn::DialogRun* run = engine.Dialogs().LastRun();
        // ExpectNoRefusedSteps fails the test if the dialog refused any scripted step. Without a
        // run, an empty model is returned so that later assertions fail instead of dereferencing
        // null.
        EXPECT_TRUE(run);
        if (run) ExpectNoRefusedSteps(*run);
        return run ? run->closed.Find(Item::kList)->list : StandIn::ListBrowserModel();
    }
    TXString Saved(const char* key) {
        TXString value;
        engine.SavedSettings().Read(kCategory, key, value);
        return value;
    }
    static int64_t Fill(const StandIn::ListBrowserModel& list, int32_t row, int32_t column) {
        // Reads the fill colour option of a single list cell.
        return list.CellOption(row, column, RVListCellState::kFillColor);
    }

    int32_t result = 0;
    bool recalculate = false;
};

TEST_F(ImportReviewDialogTest, ShowsTheDocumentBesideTheSheetColouredByChange) {
    const StandIn::ListBrowserModel list = Run(StandIn::DialogScript().OK());
    EXPECT_EQ(result, 1);
    // The index column shows one list column, each editable column two with one title.
    ASSERT_EQ(list.ColumnCount(), 5);
    // Flow shows its title in both of its columns. Name has no title, so its formula is shown in
    // both.
    const std::vector<TXString> titles{kIndexFormula, "Flow rate", "Flow rate", "='Pump'.'Name'", "='Pump'.'Name'"};
    for (int32_t c = 0; c < 5; ++c) EXPECT_EQ(list.GetColumn(c)->title, titles[static_cast<size_t>(c)]) << c;
    ASSERT_EQ(list.RowCount(), 2);
    EXPECT_EQ(list.Text(1, 0), TXString("12"));
    // The index column is grey, as a read-only column.
    EXPECT_EQ(Fill(list, 1, 0), CValidateImportWSDialog::kGrey);
    EXPECT_EQ(list.Text(1, 1), TXString("3"));
    EXPECT_EQ(list.Text(1, 2), TXString("4"));
    EXPECT_EQ(Fill(list, 1, 1), CValidateImportWSDialog::kWhite);
    EXPECT_EQ(Fill(list, 1, 2), CValidateImportWSDialog::kGreen);
    // An unchanged sheet cell stays white.
    EXPECT_EQ(Fill(list, 0, 2), CValidateImportWSDialog::kWhite);
    // A missing record is shown in red in the document's column.
    EXPECT_EQ(list.Text(1, 3), TXString("<missing record>"));
    EXPECT_EQ(Fill(list, 1, 3), CValidateImportWSDialog::kRed);
    EXPECT_EQ(list.Text(1, 4), TXString("P2"));
}

// With all three filters on, the unchanged first row and the unchanged name column are hidden. The
// index stays even though it is read-only.
TEST_F(ImportReviewDialogTest, FiltersHideUnchangedRowsAndColumnsButNeverTheIndex) {
    const StandIn::ListBrowserModel list = Run(StandIn::DialogScript()
                                                   .SetState(Item::kHideUnchangedRows, 1)
                                                   .SetState(Item::kHideUnchangedColumns, 1)
                                                   .SetState(Item::kHideReadOnlyColumns, 1)
                                                   .OK());
    ASSERT_EQ(list.ColumnCount(), 3);  // the index, then the flow's two
    EXPECT_EQ(list.GetColumn(1)->title, TXString("Flow rate"));
    ASSERT_EQ(list.RowCount(), 1);
    EXPECT_EQ(list.Text(0, 0), TXString("12"));
    // OK saves each choice as the text "True" or "False".
    EXPECT_EQ(Saved("HideUnchangedRows"), TXString("True"));
    EXPECT_EQ(Saved("RecalcAfterImport"), TXString("False"));
}

// Hiding unchanged rows comes from the saved setting alone. With no changed row left the list is
// empty, yet all five columns stay because that filter is off, and OK still returns 1.
TEST_F(ImportReviewDialogTest, ABlockWithoutChangesShowsNoRowsWhenTheyAreHiddenAndOKStillAccepts) {
    WorksheetBlock block = Block();
    block.rows.resize(1);
    block.columns[1].changed = false;
    engine.SavedSettings().Write(kCategory, "HideUnchangedRows", "True");
    const StandIn::ListBrowserModel list = Run(StandIn::DialogScript().OK(), block);
    EXPECT_EQ(list.RowCount(), 0);
    EXPECT_EQ(list.ColumnCount(), 5);
    EXPECT_EQ(result, 1);
}

TEST_F(ImportReviewDialogTest, CancelSavesNothingAndOKSavesEveryChoice) {
    // Cancel must write nothing, not even the choice just changed.
    Run(StandIn::DialogScript().SetState(Item::kHideUnchangedRows, 1).Cancel());
    EXPECT_NE(result, 1);
    EXPECT_FALSE(engine.SavedSettings().Contains(kCategory, "HideUnchangedRows"));

    engine.SavedSettings().Write(kCategory, "AttachMissingRecords", "True");
    Run(StandIn::DialogScript().SetState(Item::kRecalcAfterImport, 1).OK());
    EXPECT_TRUE(recalculate);
    EXPECT_EQ(Saved("RecalcAfterImport"), TXString("True"));
    // The disabled choices are kept as they were, and cannot be changed.
    EXPECT_EQ(Saved("AttachMissingRecords"), TXString("True"));
    // The disabled choices keep a value saved earlier. One never saved is written as "False".
    EXPECT_EQ(Saved("CreateMissingRecords"), TXString("False"));
    const StandIn::DialogModel& closed = engine.Dialogs().LastRun()->closed;
    for (const int32_t item : {Item::kAttachRecords, Item::kCreateRecords, Item::kCreateFields})
        EXPECT_FALSE(closed.Find(item)->enabled) << item;
}

// The name column's type mismatch shows "<field type differs>" in red where the missing record
// would otherwise be shown. The index column stays grey even when it is marked changed.
TEST_F(ImportReviewDialogTest, ATypeMismatchOutranksAMissingRecordAndReadOnlyChangesStayGrey) {
    WorksheetBlock block = Block();
    block.columns[2].typeMismatch = true;
    block.columns[0].changed = true;
    block.rows[0].cells[0].changed = true;
    const StandIn::ListBrowserModel list = Run(StandIn::DialogScript().OK(), block);
    EXPECT_EQ(list.Text(1, 3), TXString("<field type differs>"));
    EXPECT_EQ(Fill(list, 1, 3), CValidateImportWSDialog::kRed);
    EXPECT_EQ(Fill(list, 0, 0), CValidateImportWSDialog::kGrey);
}

}  // namespace import_review_dialog_tests
