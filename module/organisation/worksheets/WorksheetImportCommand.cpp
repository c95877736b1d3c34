#include "organisation/worksheets/WorksheetImportCommand.h"

#include <algorithm>
#include <exception>
#include <new>
#include <string_view>

#include "FileChooserInterface.h"
#include "WorkbookInterface.h"
#include "core/host/HostFiles.h"
#include "core/host/Utf8Text.h"
#include "organisation/worksheets/CValidateImportWSDialog.h"
#include "organisation/worksheets/ReportWorksheets.h"
#include "organisation/worksheets/WorksheetImport.h"
#include "organisation/worksheets/cWorksheetManager.h"
#include "rvfc/RVCOMPtr.h"
#include "rvfc/SDKLayer.h"
#include "sdk/SDKUndo.h"
#include "ui/dialogs/CSelectFromListDialog.h"

namespace Norvaskel {
namespace {

constexpr const char* kTable = "WorksheetManager";

TXString Text(const char* key) { return TXString::LoadLocalized(kTable, key); }

// Why a cell's text may not reach a record: the key of the reason, or null.
// A record holds UTF-8 text; control characters other than tab and line
// breaks (a cell's "_x0001_" escape reads as one) have no place in it.
const char* TextFault(std::string_view text) {
    if (!IsUtf8(text)) return "Refused_NotUtf8";
    for (const char c : text)
        if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r') return "Refused_Control";
    return nullptr;
}

void ShowRefusedFile(const TXString& path, const TXString& why) {
    gSDK->ShowErrorAlert(Text("Alert_ImportRefused"), path + TXString(": ") + why);
}

// Memory running out on a large file is told as that, for that file.
bool ReadImportFileOrTell(const TXString& path, ImportedWorkbook& file) {
    TXString why;
    try {
        if (ReadImportFile(path, file, why)) return true;
    } catch (const std::bad_alloc&) {
        file = ImportedWorkbook();
        why = Text("Refused_NoMemory");
    }
    ShowRefusedFile(path, why);
    return false;
}

}  // namespace

bool ReadSheetGrid(HostWorkbookSheet& sheet, int64_t& cellsLeft, SheetGrid& grid, TXString& why) {
    int16_t rows = 0;
    int16_t columns = 0;
    sheet.GetSize(rows, columns);
    grid = SheetGrid();
    grid.name = sheet.GetName();
    grid.rows = std::max<int32_t>(rows, 0);
    grid.columns = std::max<int32_t>(columns, 0);
    // The grid holds every position up to the last cell: one far cell
    // would make it every position of the sheet.
    const int64_t cells = int64_t{grid.rows} * grid.columns;
    if (cells > cellsLeft) {
        why = Text("Refused_TooManyCells") + TXString(" ") + TXString::FromInteger(kMaxImportCells);
        return false;
    }
    cellsLeft -= cells;
    grid.cells.resize(static_cast<size_t>(cells));
    // The counts came from 16-bit numbers, so every position fits one.
    for (int16_t row = 0; row < rows; ++row)
        for (int16_t column = 0; column < columns; ++column) {
            HostWorkbookCell cell;
            if (!sheet.GetCell(row, column, cell)) continue;
            if (const char* fault = cell.text.IsEmpty() ? nullptr : TextFault(cell.text.str())) {
                why = Text("Refused_Cell") + TXString(" " + SheetCellName(row, column) + " (") + sheet.GetName() +
                      TXString("): ") + Text(fault);
                return false;
            }
            SheetCell& read =
                grid.cells[static_cast<size_t>(row) * static_cast<size_t>(grid.columns) + static_cast<size_t>(column)];
            read.hasNumber = cell.hasNumber;
            read.hasError = cell.hasError;
            read.number = cell.number;
            // A number or a boolean as the sheet shows it, so that a text
            // column takes it as its text.
            read.text = cell.text;
        }
    return true;
}

bool ReadImportFile(const TXString& path, ImportedWorkbook& file, TXString& why) {
    RVFC::RVCOMPtr<FileInterface> reference(FileInterface::kID);
    RVFC::RVCOMPtr<HostWorkbook> workbook(HostWorkbook::kID);
    if (!reference || !workbook || reference->SetByFullPath(path) != 0) {
        why = Text("Refused_NoFile");
        return false;
    }
    if (!workbook->Open(reference.get())) {
        why = workbook->GetOpenError();
        if (why.IsEmpty()) why = Text("Refused_NoFile");
        return false;
    }
    ImportedWorkbook read;
    int64_t cellsLeft = kMaxImportCells;
    const int16_t count = workbook->GetSheetCount();
    for (int16_t index = 0; index < count; ++index) {
        HostWorkbookSheet* sheet = nullptr;
        if (!workbook->GetSheetAt(index, sheet) || !sheet) continue;
        SheetGrid grid;
        if (!ReadSheetGrid(*sheet, cellsLeft, grid, why)) return false;
        ReadSheetBlocks(grid, read);
    }
    file = std::move(read);
    return true;
}

std::vector<TXString> ChooseImportFiles() {
    RVFC::RVCOMPtr<FileChooserInterface> chooser(FileChooserInterface::kID);
    if (!chooser) return {};
    chooser->SetTitle(TXString::LoadLocalized(kTable, "SelectFilesForImport"));
    chooser->AddFilter("xlsx", "Workbook");
    chooser->AllowSeveralFiles();
    TXString lastFolder;
    if (gSDK->ReadSavedSetting(kWorksheetPathCategory, kImportPathKey, lastFolder))
        StartChooserAt(chooser.get(), lastFolder);
    chooser->SetUp();
    std::vector<TXString> paths;
    int32_t count = 0;
    if (chooser->RunOpenDialog() != 0 || chooser->GetChosenFileCount(count) != 0) return paths;
    for (int32_t i = 0; i < count; ++i) {
        RVFC::RVCOMPtr<FileInterface> chosen(FileInterface::kID);
        TXString path;
        if (chosen && chooser->GetChosenFile(i, chosen.get()) == 0 && chosen->GetFullPath(path) == 0)
            paths.push_back(path);
    }
    // The next import opens where the user went this time.
    if (!paths.empty())
        gSDK->WriteSavedSetting(kWorksheetPathCategory, kImportPathKey, FolderOfFilePath(paths.front()));
    return paths;
}

std::vector<TXString> ImportWorksheetChoices() {
    std::vector<TXString> names;
    ListWorksheets(names);
    std::stable_sort(names.begin(), names.end(), [](const TXString& a, const TXString& b) { return a.LessNoCase(b); });
    return names;
}

TXString ChooseImportWorksheet() {
    const std::vector<TXString> names = ImportWorksheetChoices();
    if (names.size() <= 1) return names.empty() ? TXString() : names.front();
    RVFC::RVUI::CSelectFromListDialog dialog(names, Text("SelectWorksheetForImport"));
    if (dialog.RunDialog({}) != 1) return {};
    const std::vector<uint64_t> selected = dialog.GetSelection();
    if (selected.size() != 1 || selected.front() >= names.size()) return {};
    return names[selected.front()];
}

std::vector<RVHandle> ImportWorkbookFiles(const std::vector<TXString>& paths, const TXString& worksheetName,
                                          const BlockReview& review, const UndoScope& undo) {
    std::vector<ImportedWorkbook> files;
    for (const TXString& path : paths) {
        ImportedWorkbook file;
        if (!ReadImportFileOrTell(path, file)) continue;
        for (const RefusedBlock& refused : file.refused)
            if (!worksheetName.IsEmpty() && refused.worksheetName.EqualNoCase(worksheetName))
                gSDK->ShowErrorAlert(Text("Alert_BlockRefused"), path + TXString(": ") + refused.why);
        files.push_back(std::move(file));
    }
    WorksheetImport import(undo, worksheetName);
    for (ImportedWorkbook& file : files)
        for (WorksheetBlock& block : file.blocks) import.Compare(block);
    for (const ImportedWorkbook& file : files)
        for (const WorksheetBlock& block : file.blocks) {
            // A sheet of another worksheet (a workbook holds one per
            // exported worksheet) is not this import's to review.
            if (!import.IsFor(block)) continue;
            bool recalculate = false;
            if (review(block, recalculate)) import.Apply(block, recalculate);
        }
    import.RegenerateChanged();
    return import.ChangedObjects();
}

void cWorksheetManager::ImportWorksheets() {
    UndoScope undo = UndoScope::Begin(RVUndoEvent::kCommand, TXString::LoadLocalized(kTable, "menu2"));
    // Nothing thrown may leave the command for the host: a failure (memory
    // running out on a large file) undoes what the import wrote and is told.
    try {
        const std::vector<TXString> paths = ChooseImportFiles();
        if (paths.empty()) return;
        // A document without worksheets takes nothing, but the files are
        // still read, so that one that cannot be is told.
        const TXString worksheet = ChooseImportWorksheet();
        if (worksheet.IsEmpty() && !ImportWorksheetChoices().empty()) return;
        ImportWorkbookFiles(
            paths, worksheet,
            [](const WorksheetBlock& block, bool& recalculate) {
                RVFC::RVUI::CValidateImportWSDialog dialog(block);
                if (dialog.RunDialog({}) != 1) return false;
                recalculate = dialog.GetRecalcAfterImport();
                return true;
            },
            undo);
    } catch (const std::bad_alloc&) {
        undo.SetCommit(false);
        undo.End();
        gSDK->ShowErrorAlert(Text("Alert_ImportFailed"), Text("Failed_NoMemory"));
    } catch (...) {  // no exception's own text is for the user
        undo.SetCommit(false);
        undo.End();
        gSDK->ShowErrorAlert(Text("Alert_ImportFailed"), TXString());
    }
}

}  // namespace Norvaskel
