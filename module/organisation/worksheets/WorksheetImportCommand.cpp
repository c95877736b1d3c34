#include "organisation/worksheets/WorksheetImportCommand.h"

#include <algorithm>

#include "FileChooserInterface.h"
#include "WorkbookInterface.h"
#include "core/host/HostFiles.h"
#include "organisation/worksheets/CValidateImportWSDialog.h"
#include "organisation/worksheets/WorksheetImport.h"
#include "organisation/worksheets/cWorksheetManager.h"
#include "rvfc/RVCOMPtr.h"
#include "rvfc/SDKLayer.h"
#include "sdk/SDKUndo.h"

namespace Norvaskel {
namespace {

constexpr const char* kTable = "WorksheetManager";

}  // namespace

SheetGrid ReadSheetGrid(HostWorkbookSheet& sheet) {
    int16_t rows = 0;
    int16_t columns = 0;
    sheet.GetSize(rows, columns);
    SheetGrid grid;
    grid.rows = std::max<int32_t>(rows, 0);
    grid.columns = std::max<int32_t>(columns, 0);
    grid.cells.resize(static_cast<size_t>(grid.rows) * static_cast<size_t>(grid.columns));
    // The counts came from 16-bit numbers, so every position fits one.
    for (int16_t row = 0; row < rows; ++row)
        for (int16_t column = 0; column < columns; ++column) {
            HostWorkbookCell cell;
            if (!sheet.GetCell(row, column, cell)) continue;
            SheetCell& read =
                grid.cells[static_cast<size_t>(row) * static_cast<size_t>(grid.columns) + static_cast<size_t>(column)];
            read.hasNumber = cell.hasNumber;
            read.number = cell.number;
            if (cell.hasText) read.text = cell.text;
        }
    return grid;
}

bool ReadImportFile(const TXString& path, ImportedWorkbook& file) {
    RVFC::RVCOMPtr<FileInterface> reference(FileInterface::kID);
    RVFC::RVCOMPtr<HostWorkbook> workbook(HostWorkbook::kID);
    if (!reference || !workbook || reference->SetByFullPath(path) != 0 || !workbook->Open(reference.get()))
        return false;
    const int16_t count = workbook->GetSheetCount();
    for (int16_t index = 0; index < count; ++index) {
        HostWorkbookSheet* sheet = nullptr;
        if (workbook->GetSheetAt(index, sheet) && sheet) ReadSheetBlocks(ReadSheetGrid(*sheet), file);
    }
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

std::vector<RVHandle> ImportWorkbookFiles(const std::vector<TXString>& paths, const BlockReview& review,
                                          const UndoScope& undo) {
    std::vector<ImportedWorkbook> files;
    for (const TXString& path : paths) {
        ImportedWorkbook file;
        if (ReadImportFile(path, file)) files.push_back(std::move(file));
    }
    WorksheetImport import(undo);
    for (ImportedWorkbook& file : files)
        for (WorksheetBlock& block : file.blocks) import.Compare(block);
    for (const ImportedWorkbook& file : files)
        for (const WorksheetBlock& block : file.blocks) {
            bool recalculate = false;
            if (review(block, recalculate)) import.Apply(block, recalculate);
        }
    import.RegenerateChanged();
    return import.ChangedObjects();
}

void cWorksheetManager::ImportWorksheets() {
    const UndoScope undo = UndoScope::Begin(RVUndoEvent::kCommand, TXString::LoadLocalized(kTable, "menu2"));
    const std::vector<TXString> paths = ChooseImportFiles();
    if (paths.empty()) return;
    ImportWorkbookFiles(
        paths,
        [](const WorksheetBlock& block, bool& recalculate) {
            RVFC::RVUI::CValidateImportWSDialog dialog(block);
            if (dialog.RunDialog({}) != 1) return false;
            recalculate = dialog.GetRecalcAfterImport();
            return true;
        },
        undo);
}

}  // namespace Norvaskel
