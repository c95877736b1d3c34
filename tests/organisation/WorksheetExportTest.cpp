/*
 * Tests the export of worksheets to workbooks through cWorksheetManager::Export, and the command
 * and dialog around it. The fixture makes three ducts with known flows and a worksheet "Ducts"
 * made of a static caption row, a database row listing every duct, and a closing static row. Each
 * test exports, reads the workbook back through EngineWorkbook, and checks cells, fills and sheet
 * names. In the exported sheet, row 0 holds the worksheet's name and the worksheet's rows follow
 * shifted one column left. The database row becomes a formula row, a type row, one row per object
 * and two empty rows. WorksheetManagerDialogTest checks the dialog's defaults and the choices it
 * keeps in saved settings.
 */
#include <filesystem>
#include <set>

#include "ModuleFixture.h"
#include "PythonScripts.h"
#include "TempFolder.h"
#include "core/records/SharedParams.h"
#include "dialogs/DialogScript.h"
#include "filing/HostFile.h"
#include "organisation/worksheets/CWorksheetManagerDialog.h"
#include "organisation/worksheets/cWorksheetManager.h"
#include "rvfc/RVParametricObj.h"
#include "rvfc/SDKLayer.h"
#include "workbook/EngineWorkbook.h"

using namespace Norvaskel;
using RVFC::RVObjects::RVParametricObj;
using StandIn::DialogScript;

namespace worksheet_export_tests {

// Criterion of the database row: one exported row for each NK_DuctComponent object, three in this
// fixture.
constexpr const char* kDucts = "=DATABASE(R IN ['NK_DuctComponent'])";

// A drawing of three ducts and a worksheet "Ducts" listing them: a caption
// row, the database row (index, flow, shape, count) and a closing static row.
// The update supports are not started, so the flows show as stored.
class WorksheetExportTest : public WithTempFolder, public ModuleFixture {
protected:
    // Flows are set through the shared parameter before the worksheet is made. The handles are
    // kept so tests can compare the exported indices with GetObjectInternalIndex.
    WorksheetExportTest() {
        for (const double flow : {100.0, 250.0, 400.0}) {
            const RVHandle duct = gSDK->CreateParametricAtPoint("NK_DuctComponent", 0, 0, 0, 0);
            EXPECT_TRUE(RVParametricObj(duct).Set(SharedParam::kFlow, flow));
            ducts.push_back(duct);
        }
        Worksheet("Ducts", kDucts,
                  {kIndexFormula, "='NK_DuctComponent'.'Flow'", "='NK_DuctComponent'.'Shape'", "=Count"});
    }

    // Builds a worksheet with 3 rows. Row 1 holds a caption text in column 1 and the number 2 in
    // column 2. Row 2 is the database row, with the criterion in column 0 and one formula per
    // column from column 1. Row 3 holds "End". Worksheet column c appears as exported column c -
    // 1, so formulas[0] lands in column 0.
    RVHandle Worksheet(const TXString& name, const TXString& criteria, const std::vector<TXString>& formulas) {
        const auto columns = static_cast<int32_t>(formulas.size());
        const RVHandle sheet = gSDK->CreateWorksheet(name, 3, columns);
        EXPECT_NE(sheet, nullptr) << name.str();
        gSDK->SetWorksheetCellsFormula(sheet, {1, 1, 1, 1}, "Ducts of the first floor");
        gSDK->SetWorksheetCellsFormula(sheet, {1, 2, 1, 2}, "2");
        gSDK->SetWorksheetCellsFormula(sheet, {2, 0, 2, 0}, criteria);
        for (int32_t c = 1; c <= columns; ++c)
            gSDK->SetWorksheetCellsFormula(sheet, {2, c, 2, c}, formulas[static_cast<size_t>(c - 1)]);
        gSDK->SetWorksheetCellsFormula(sheet, {3, 1, 3, 1}, "End");
        return sheet;
    }

    // targetPath is made absolute under the temporary folder. It names a workbook file, or a
    // folder when exportAsTabs is false.
    WorksheetExportOptions Options(std::vector<TXString> names, const std::string& target) {
        WorksheetExportOptions options;
        options.worksheets = std::move(names);
        options.targetPath = (temp.path() / target).string();
        return options;
    }

    // The workbook as a spreadsheet program would read it.
    std::unique_ptr<StandIn::EngineWorkbook> Read(const std::string& file) {
        auto book = std::make_unique<StandIn::EngineWorkbook>();
        StandIn::HostFile path(engine.GetConfig(), temp.path() / file);
        EXPECT_TRUE(book->Open(&path)) << file;
        return book;
    }
    // A null sheet gives a default, empty cell, so a missing sheet turns into failed expectations
    // on its cells rather than a null dereference.
    static HostWorkbookCell Cell(HostWorkbookSheet* sheet, int16_t row, int16_t column) {
        HostWorkbookCell cell;
        if (sheet) sheet->GetCell(row, column, cell);
        return cell;
    }

    std::vector<RVHandle> ducts;
    // Fills as the host defines them. The export is expected to use exactly these to tell title
    // and index, header, read-only and editable cells apart.
    WorksheetFills fills = WorksheetFills::FromHost();
};

TEST_F(WorksheetExportTest, ASheetHoldsTheTitleStaticRowsAndEachDatabaseRowAsABlockWithItsFills) {
    cWorksheetManager manager;
    const WorksheetExportResult result = manager.Export(Options({"Ducts"}, "out.xlsx"));
    EXPECT_EQ(result.exported, std::vector<TXString>{"Ducts"});
    EXPECT_TRUE(result.failed.empty());

    auto book = Read("out.xlsx");
    HostWorkbookSheet* sheet = nullptr;
    ASSERT_TRUE(book->GetSheet("Ducts", sheet));
    // Title row: the name, and the title fill across the columns.
    EXPECT_EQ(Cell(sheet, 0, 0).text, "Ducts");
    // The title fill runs across all four block columns, though only column 0 holds text.
    for (int16_t c = 0; c < 4; ++c) EXPECT_EQ(Cell(sheet, 0, c).fillForeground, fills.indexTitle) << c;
    // The caption row, copied, with the header fill as the block follows it.
    EXPECT_EQ(Cell(sheet, 1, 0).text, "Ducts of the first floor");
    // The static "2" comes over as a number, not as text.
    EXPECT_TRUE(Cell(sheet, 1, 1).hasNumber);
    EXPECT_EQ(Cell(sheet, 1, 1).number, 2);
    // Column 3 of the caption row is empty in the worksheet, yet it takes the header fill because
    // the block starts right below it.
    EXPECT_EQ(Cell(sheet, 1, 3).fillForeground, fills.header);
    // Formula row and type row.
    const std::vector<TXString> formulas{kIndexFormula, "='NK_DuctComponent'.'Flow'", "='NK_DuctComponent'.'Shape'",
                                         "=Count"};
    // Expected types follow the fields: Flow is real, Shape a pop-up, and the function Count gets
    // kFunction.
    const std::vector<TXString> types{"kFieldLongInt", "kFieldReal", "kFieldPopUp", "kFunction"};
    for (int16_t c = 0; c < 4; ++c) {
        EXPECT_EQ(Cell(sheet, 2, c).text, formulas[static_cast<size_t>(c)]);
        EXPECT_EQ(Cell(sheet, 3, c).text, types[static_cast<size_t>(c)]);
        EXPECT_EQ(Cell(sheet, 2, c).fillForeground, fills.header);
    }
    // One row per duct: its index, its flow, its shape; the fills tell what
    // the import may write back (the flow is the duct's own to work out).
    std::set<double> indices, flows;
    // The order of the duct rows is not asserted, so indices and flows are gathered into sets.
    for (int16_t r = 4; r < 7; ++r) {
        indices.insert(Cell(sheet, r, 0).number);
        flows.insert(Cell(sheet, r, 1).number);
        EXPECT_EQ(Cell(sheet, r, 0).fillForeground, fills.indexTitle);
        EXPECT_EQ(Cell(sheet, r, 1).fillForeground, fills.readOnly);
        EXPECT_EQ(Cell(sheet, r, 2).fillForeground, fills.editable);
        EXPECT_EQ(Cell(sheet, r, 3).fillForeground, fills.readOnly);
    }
    std::set<double> expected;
    // The index column must hold each duct's internal index, so the import can find the object of
    // each row.
    for (const RVHandle duct : ducts) expected.insert(gSDK->GetObjectInternalIndex(duct));
    EXPECT_EQ(indices, expected);
    EXPECT_EQ(flows, (std::set<double>{100, 250, 400}));
    // Two empty rows close the block; the last static row follows.
    EXPECT_TRUE(Cell(sheet, 7, 0).text.IsEmpty());
    EXPECT_TRUE(Cell(sheet, 8, 0).text.IsEmpty());
    EXPECT_EQ(Cell(sheet, 9, 0).text, "End");

    // The shape's choices go to their own sheet, display texts under the
    // field's display name.
    HostWorkbookSheet* popups = nullptr;
    // Pop-up data is written here because includePopupData is left as the options set it. Only the
    // first two cells of column 0 are checked, and only for having text.
    ASSERT_TRUE(book->GetSheet("PopupData", popups));
    EXPECT_FALSE(Cell(popups, 0, 0).text.IsEmpty());
    EXPECT_FALSE(Cell(popups, 1, 0).text.IsEmpty());
}

TEST_F(WorksheetExportTest, WithoutStaticDataOrPopupsAndWithBooleansAsTextTheSheetSaysSo) {
    // A record format Check with a boolean Done is attached to each duct. Only the second duct (i
    // == 1) is done, which should give one True and two False.
    const RVHandle format = gSDK->CreateRecordFormat("Check");
    gSDK->AddFieldBool(format, "Done", RVFieldType::kBoolean, false);
    for (size_t i = 0; i < ducts.size(); ++i) {
        const RVHandle record = gSDK->CreateRecord(format, ducts[i]);
        gSDK->SetFieldBoolByName(record, "Done", i == 1);
    }
    Worksheet("Checks", kDucts, {kIndexFormula, "='Check'.'Done'", "='Nothing'.'Here'"});
    cWorksheetManager manager;
    WorksheetExportOptions options = Options({"Checks"}, "out.xlsx");
    options.includeStaticData = false;
    options.includePopupData = false;
    options.boolAsInteger = false;
    ASSERT_EQ(manager.Export(options).exported.size(), 1u);

    auto book = Read("out.xlsx");
    HostWorkbookSheet* sheet = nullptr;
    ASSERT_TRUE(book->GetSheet("Checks", sheet));
    // With includePopupData off, the workbook holds only the worksheet's own sheet.
    EXPECT_EQ(book->GetSheetCount(), 1) << "no pop-up sheet";
    EXPECT_FALSE(Cell(sheet, 1, 0).hasText) << "the caption row is left empty";
    EXPECT_EQ(Cell(sheet, 1, 2).fillPattern, 0) << "and the block follows no exported static row";
    // The boolean field still gets its type name in the type row; boolAsInteger only affects the
    // written values.
    EXPECT_EQ(Cell(sheet, 3, 1).text, "kFieldBoolean");
    // A column that names no field: no type, and the editable fill.
    EXPECT_FALSE(Cell(sheet, 3, 2).hasText);
    EXPECT_EQ(Cell(sheet, 4, 2).fillForeground, fills.editable);
    std::multiset<std::string> done;
    for (int16_t r = 4; r < 7; ++r) done.insert(Cell(sheet, r, 1).text.str());
    // With boolAsInteger off, booleans are written as the texts True and False.
    EXPECT_EQ(done, (std::multiset<std::string>{"False", "False", "True"}));
    EXPECT_FALSE(Cell(sheet, 9, 0).hasText) << "the last static row is not written";
}

TEST_F(WorksheetExportTest, AWorksheetNameNeverLeavesTheChosenFolder) {
    // Each name holds a dot, slash or backslash, which would otherwise shape the file's path.
    for (const char* name : {"../escape", "a/b\\c", "..", ".hidden"}) Worksheet(name, kDucts, {kIndexFormula});
    std::filesystem::create_directories(temp.path() / "target");
    cWorksheetManager manager;
    WorksheetExportOptions options = Options({"../escape", "a/b\\c", "..", ".hidden"}, "target");
    // One workbook per worksheet, each written into the folder given as target.
    options.exportAsTabs = false;
    const WorksheetExportResult result = manager.Export(options);
    EXPECT_EQ(result.exported.size(), 4u);
    std::set<std::string> files, outside;
    for (const auto& entry : std::filesystem::directory_iterator(temp.path() / "target"))
        files.insert(entry.path().filename().string());
    for (const auto& entry : std::filesystem::directory_iterator(temp.path()))
        if (entry.path().filename() != "target") outside.insert(entry.path().filename().string());
    // Each '.', '/' and '\' becomes '_': "../escape" gives "___escape.xlsx" and ".." gives
    // "__.xlsx".
    EXPECT_EQ(files, (std::set<std::string>{"___escape.xlsx", "a_b_c.xlsx", "__.xlsx", "_hidden.xlsx"}));
    // Nothing besides target appeared in the temporary folder, so no file was written above it.
    EXPECT_TRUE(outside.empty());
    // Each file's sheet is named after its worksheet as far as sheet names
    // allow, and the title cell holds the name itself.
    auto book = Read("target/a_b_c.xlsx");
    HostWorkbookSheet* sheet = nullptr;
    ASSERT_TRUE(book->GetSheetAt(0, sheet));
    // The sheet name takes the same replacement, while A1 keeps the raw name.
    EXPECT_EQ(sheet->GetName(), "a_b_c");
    EXPECT_EQ(Cell(sheet, 0, 0).text, "a/b\\c");
}

TEST_F(WorksheetExportTest, NamesAgreeingInTheirFirst31CharactersGetSheetsOfTheirOwn) {
    // The two names differ only in their last word, well past the 31 characters a sheet name
    // keeps.
    const TXString first = "Ducts and pipes of the ground floor, north";
    const TXString second = "Ducts and pipes of the ground floor, south";
    Worksheet(first, kDucts, {kIndexFormula});
    Worksheet(second, kDucts, {kIndexFormula, "=Count"});
    cWorksheetManager manager;
    ASSERT_EQ(manager.Export(Options({first, second}, "out.xlsx")).exported.size(), 2u);
    auto book = Read("out.xlsx");
    HostWorkbookSheet* sheet = nullptr;
    // The first name gets the plain 31-character cut. The second replaces its last two characters
    // with "~2" and stays at 31.
    ASSERT_TRUE(book->GetSheet("Ducts and pipes of the ground f", sheet));
    EXPECT_EQ(Cell(sheet, 0, 0).text, first);
    ASSERT_TRUE(book->GetSheet("Ducts and pipes of the ground~2", sheet));
    EXPECT_EQ(Cell(sheet, 0, 0).text, second);
    // The second sheet is also told apart by its "=Count" column.
    EXPECT_EQ(Cell(sheet, 2, 1).text, "=Count");

    // Exported again into the same workbook, each finds its own sheet.
    cWorksheetManager again;
    ASSERT_EQ(again.Export(Options({first, second}, "out.xlsx")).exported.size(), 2u);
    // Exporting again reuses the two sheets instead of adding more, so the count stays at 2.
    EXPECT_EQ(Read("out.xlsx")->GetSheetCount(), 2);
}

TEST_F(WorksheetExportTest, AnExistingWorkbookKeepsItsOtherSheetsAndIsWrittenOverOnlyAsAsked) {
    {
        // An existing workbook with an unrelated sheet Notes, and a sheet Ducts holding a cell far
        // outside the exported area.
        StandIn::EngineWorkbook book;
        StandIn::HostFile file(engine.GetConfig(), temp.path() / "out.xlsx");
        ASSERT_TRUE(book.Create(&file));
        HostWorkbookSheet* sheet = nullptr;
        ASSERT_TRUE(book.AddSheet("Notes") && book.GetSheet("Notes", sheet));
        sheet->SetCellText(0, 0, "keep me");
        ASSERT_TRUE(book.AddSheet("Ducts") && book.GetSheet("Ducts", sheet));
        sheet->SetCellText(20, 5, "old cell");
        ASSERT_TRUE(book.Save(&file));
    }
    cWorksheetManager manager;
    WorksheetExportOptions options = Options({"Ducts"}, "out.xlsx");
    // With overrideData off, the export writes its cells into the existing sheet and leaves other
    // cells as they were.
    options.overrideData = false;
    ASSERT_EQ(manager.Export(options).exported.size(), 1u);
    auto kept = Read("out.xlsx");
    HostWorkbookSheet* sheet = nullptr;
    ASSERT_TRUE(kept->GetSheet("Notes", sheet));
    EXPECT_EQ(Cell(sheet, 0, 0).text, "keep me");
    ASSERT_TRUE(kept->GetSheet("Ducts", sheet));
    EXPECT_EQ(Cell(sheet, 20, 5).text, "old cell") << "written over cell by cell";
    EXPECT_EQ(Cell(sheet, 0, 0).text, "Ducts");

    cWorksheetManager replacing;
    // With options left as Options gives them, the Ducts sheet is emptied before writing, so the
    // old cell at (20, 5) is gone. Notes survives both exports.
    ASSERT_EQ(replacing.Export(Options({"Ducts"}, "out.xlsx")).exported.size(), 1u);
    auto replaced = Read("out.xlsx");
    ASSERT_TRUE(replaced->GetSheet("Ducts", sheet));
    EXPECT_FALSE(Cell(sheet, 20, 5).hasText) << "replaced by an empty sheet";
    EXPECT_TRUE(replaced->GetSheet("Notes", sheet));
}

TEST_F(WorksheetExportTest, TheExportGivesAWorksheetItsSummaryBackAfterListingEveryObject) {
    const RVHandle worksheet = gSDK->FindObjectByName("Ducts");
    RVSortAndSummary summary;
    summary.sort = {3, -1, -1};
    summary.summary = {4, -1, -1};  // all ducts in one sub-row
    // Sort and summary are set on worksheet row 2, the database row.
    ASSERT_TRUE(gSDK->SetWorksheetRowSortAndSummary(worksheet, 2, summary));
    cWorksheetManager manager;
    ASSERT_EQ(manager.Export(Options({"Ducts"}, "out.xlsx")).exported.size(), 1u);
    auto book = Read("out.xlsx");
    HostWorkbookSheet* sheet = nullptr;
    ASSERT_TRUE(book->GetSheet("Ducts", sheet));
    // Despite the summary, the export holds a separate row for each duct.
    for (int16_t r = 4; r < 7; ++r) EXPECT_TRUE(Cell(sheet, r, 0).hasNumber) << "a row per duct: " << r;
    RVSortAndSummary after;
    ASSERT_TRUE(gSDK->GetWorksheetRowSortAndSummary(worksheet, 2, after));
    // The worksheet's sort and summary are the same after the export as before it.
    EXPECT_EQ(after, summary);
}

TEST_F(WorksheetExportTest, FailuresAreToldApartFromSuccesses) {
    cWorksheetManager manager;
    // A workbook in a folder that is not there, and a name that is no worksheet.
    WorksheetExportOptions options = Options({"Ducts", "Gone"}, "missing/out.xlsx");
    WorksheetExportResult result = manager.Export(options);
    // The save fails, so Ducts is listed as failed as well, and nothing counts as exported.
    EXPECT_TRUE(result.exported.empty());
    ASSERT_EQ(result.failed.size(), 2u);
    EXPECT_EQ((std::set<TXString>{result.failed[0].first, result.failed[1].first}),
              (std::set<TXString>{"Ducts", "Gone"}));
    ASSERT_FALSE(engine.Alerts().Entries().empty());
    // rfind with position 0 matches only at the start, so this checks the last alert's message
    // prefix.
    EXPECT_EQ(engine.Alerts().Entries().back().message.str().rfind("Unable to save Workbook ", 0), 0u);

    options.targetPath = (temp.path() / "out.xlsx").string();
    // The same manager exports again to a reachable path, and only Gone still fails.
    result = manager.Export(options);
    EXPECT_EQ(result.exported, std::vector<TXString>{"Ducts"});
    ASSERT_EQ(result.failed.size(), 1u);
    EXPECT_EQ(result.failed[0].first, "Gone");
}

TEST_F(WorksheetExportTest, TheCommandExportsWhatTheDialogChoseAndClosesWithWhatItDid) {
    // The saved default path becomes the dialog's target, so the command writes there without
    // asking for a file.
    engine.SavedSettings().Write("Norvaskel", "default_path/TExport_File_for_Worksheet",
                                 (temp.path() / "out.xlsx").string());
    Worksheet("Another", kDucts, {kIndexFormula});
    // Selects list row 1 and confirms. The list is sorted, so row 1 is Ducts.
    engine.Dialogs().Script(DialogScript().SelectRows(RVFC::RVUI::CSelectFromListDialog::kList, {1}).OK());
    cWorksheetManager manager;
    manager.ExportWorksheets();
    ASSERT_TRUE(std::filesystem::exists(temp.path() / "out.xlsx"));
    HostWorkbookSheet* sheet = nullptr;
    EXPECT_TRUE(Read("out.xlsx")->GetSheet("Ducts", sheet)) << "rows are sorted: Another, Ducts";
    ASSERT_FALSE(engine.Alerts().Entries().empty());
    const auto& closing = engine.Alerts().Entries().back();
    // The closing alert's advice lists each exported worksheet on its own line.
    EXPECT_EQ(closing.advice, "Exported worksheets:\n - Ducts");

    // Cancelled: nothing happens.
    engine.Alerts().Clear();
    std::filesystem::remove(temp.path() / "out.xlsx");
    cWorksheetManager cancelled;
    // With no dialog script the dialog is cancelled: no file is written and no alert is raised.
    cancelled.ExportWorksheets();
    EXPECT_FALSE(std::filesystem::exists(temp.path() / "out.xlsx"));
    EXPECT_TRUE(engine.Alerts().Entries().empty());
}

TEST_F(WorksheetExportTest, ASpreadsheetProgramReadsTheExportedSheet) {
    // Skips, rather than fails, when openpyxl is unavailable.
    if (!python_scripts::HaveOpenpyxl()) GTEST_SKIP() << "python3-openpyxl is not installed";
    const TXString longName = "A worksheet whose name is longer than a sheet name";
    Worksheet(longName, kDucts, {kIndexFormula, "='NK_DuctComponent'.'Flow'"});
    cWorksheetManager manager;
    ASSERT_EQ(manager.Export(Options({longName}, "out.xlsx")).exported.size(), 1u);
    // openpyxl counts rows and columns from 1. A3 is the formula row's first cell and B4 the type
    // row's flow column. Rows 5 to 7 of column B hold the flows. A5 against B5 compares the index
    // fill with the read-only fill.
    const std::string script =
        "import openpyxl\nbook = openpyxl.load_workbook(" + python_scripts::Py(temp.path() / "out.xlsx") + R"py()
sheet = book.worksheets[0]
print(sheet.title)
print(sheet["A1"].value)
print(sheet["A3"].value, sheet["B4"].value)
print(sorted(sheet.cell(row=r, column=2).value for r in range(5, 8)))
print(sheet["A5"].fill.fill_type, sheet["B5"].fill.fgColor.rgb != sheet["A5"].fill.fgColor.rgb)
)py";
    std::string out;
    ASSERT_EQ(python_scripts::RunPython(temp, script, out), 0) << out;
    // The sheet title is the name cut to 31 characters, while A1 keeps the whole name.
    EXPECT_EQ(out,
              "A worksheet whose name is longe\n"
              "A worksheet whose name is longer than a sheet name\n"
              "=RUNSCRIPT(120; 'Norvaskel/NK_GetInternalIndex.vs') kFieldReal\n"
              "[100, 250, 400]\n"
              "solid True\n");
}

class WorksheetManagerDialogTest : public ModuleFixture {
protected:
    WorksheetManagerDialogTest() {
        // Three worksheets are created out of order and in mixed case, so the dialog's list order
        // can be checked.
        for (const char* name : {"beta", "Alpha", "gamma"}) gSDK->CreateWorksheet(name, 1, 1);
    }
    TXString Saved(const char* key) {
        TXString value;
        engine.SavedSettings().Read("Norvaskel/WorksheetManagerDialog", key, value);
        return value;
    }
    // Dereferences the last run unchecked, so it is only called after RunDialog.
    const StandIn::DialogRun& LastRun() { return *engine.Dialogs().LastRun(); }
};

TEST_F(WorksheetManagerDialogTest, FirstUseOffersTheDefaultsSortedNamesAndNoOk) {
    RVFC::RVUI::CWorksheetManagerDialog dialog;
    dialog.RunDialog({});
    const StandIn::DialogModel& shown = LastRun().shown;
    const StandIn::ListBrowserModel& list = shown.Find(3)->list;
    ASSERT_EQ(list.RowCount(), 3);
    EXPECT_EQ(list.Text(0, 0), "Alpha");
    EXPECT_EQ(list.Text(1, 0), "beta");
    EXPECT_EQ(list.Text(2, 0), "gamma");
    for (const int32_t on : {4, 9, 10, 11, 12, 17}) EXPECT_TRUE(shown.Find(on)->IsOn()) << on;
    for (const int32_t off : {5, 16}) EXPECT_FALSE(shown.Find(off)->IsOn()) << off;
    EXPECT_FALSE(shown.Find(6)->enabled);
    EXPECT_FALSE(shown.Find(1)->enabled) << "no path, no selection";
    EXPECT_TRUE(Saved("ExportAsTabs").IsEmpty()) << "cancelled: nothing stored";
}

TEST_F(WorksheetManagerDialogTest, OkStoresEveryChoiceAndTheSelectionComesBackNextTime) {
    engine.SavedSettings().Write("Norvaskel", "default_path/TExport_File_for_Worksheet", "/tmp/x.xlsx");
    engine.SavedSettings().Write("Norvaskel/WorksheetManagerDialog", "OverrideData", "true");  // not exactly "True"
    {
        RVFC::RVUI::CWorksheetManagerDialog dialog;
        engine.Dialogs().Script(DialogScript().SelectRows(3, {2, 0}).Click(16).OK());
        ASSERT_EQ(dialog.RunDialog({}), 1);
        // Rows 2 and 0 are gamma and Alpha in the sorted list. The selection comes back in list
        // order.
        EXPECT_EQ(dialog.GetSelectedWorksheets(), (std::vector<TXString>{"Alpha", "gamma"}));
        // The stored "true" did not match "True" exactly, so overrideData started off.
        EXPECT_FALSE(dialog.overrideData);
        EXPECT_TRUE(dialog.boolAsText);
        EXPECT_FALSE(dialog.boolAsInteger);
        EXPECT_EQ(dialog.targetPath, "/tmp/x.xlsx");
    }
    // The selection is stored by name joined with ';', and each switch as "True" or "False".
    EXPECT_EQ(Saved("PreviousSelection"), "Alpha;gamma");
    EXPECT_EQ(Saved("OverrideData"), "False");
    EXPECT_EQ(Saved("BoolAsText"), "True");
    EXPECT_EQ(Saved("BoolAsInteger"), "False");

    // A renamed worksheet is no longer selected; switching the mode empties
    // the target, and OK waits for a new one.
    gSDK->SetObjectName(gSDK->FindObjectByName("gamma"), "delta");
    RVFC::RVUI::CWorksheetManagerDialog again;
    bool okBefore = false, okAfter = true;
    engine.Dialogs().Script(DialogScript()
                                .Check([&](const StandIn::DialogModel& model) { okBefore = model.Find(1)->enabled; })
                                .Click(5)
                                .Check([&](const StandIn::DialogModel& model) { okAfter = model.Find(1)->enabled; })
                                .Cancel());
    again.RunDialog({});
    const StandIn::ListBrowserModel& list = LastRun().shown.Find(3)->list;
    // Only Alpha is restored, because the stored name gamma matches no worksheet after the rename.
    EXPECT_EQ(list.SelectedRows(), (std::vector<int32_t>{0}));
    // OK starts enabled because a target path and a selection were restored. It turns off once
    // item 5 is clicked.
    EXPECT_TRUE(okBefore);
    EXPECT_FALSE(okAfter);
    EXPECT_TRUE(LastRun().closed.Find(6)->text.IsEmpty());
}

}  // namespace worksheet_export_tests
