#pragma once
// The worksheet manager: takes the document's worksheets out to ".xlsx"
// workbooks, one sheet per worksheet, with every database row as a block of
// a formula row, a type row and one row per object, so that edited values
// can be brought back. Made afresh for every run of the command.
#include <map>
#include <utility>
#include <vector>

#include "FileChooserInterface.h"
#include "WorkbookInterface.h"
#include "organisation/worksheets/WorksheetRecords.h"
#include "organisation/worksheets/WorksheetSheetWriters.h"

namespace Norvaskel {

// The host's saved settings that remember where the user last worked with
// workbooks (the path manager may set them too): the export's target, a
// workbook or a folder, and the folder the import last read from.
constexpr const char* kWorksheetPathCategory = "Norvaskel";
constexpr const char* kExportPathKey = "default_path/TExport_File_for_Worksheet";
constexpr const char* kImportPathKey = "default_path/TImport_File_for_Worksheet";

// What the export options dialog hands over.
struct WorksheetExportOptions {
    std::vector<TXString> worksheets;  // in the order to export
    // With exportAsTabs the workbook file; otherwise the folder that gets one
    // workbook per worksheet.
    TXString targetPath;
    bool exportAsTabs = true;
    bool overrideData = true;
    bool includeStaticData = true;
    bool includePopupData = true;
    bool recalcBeforeExport = true;
    bool boolAsInteger = true;
};

// What one export did, for its closing message.
struct WorksheetExportResult {
    bool interfacesAvailable = false;
    std::vector<TXString> exported;
    std::vector<std::pair<TXString, TXString>> failed;  // name, why
};

// A worksheet's name as a sheet name: characters that spreadsheet programs
// refuse become "_", and the name is cut to its first 31 characters.
TXString SheetNameFor(const TXString& worksheetName);
// The workbook file of a worksheet in one-file-per-worksheet mode: the name
// cleaned so that it stays one file name inside the folder (separators and
// the characters file systems refuse become "_", leading dots too), with the
// separator inserted when the folder path lacks it; empty for no folder.
TXString WorkbookPathFor(const TXString& folder, const TXString& worksheetName);

class cWorksheetManager {
public:
    virtual ~cWorksheetManager() = default;

    // Runs the export options dialog and, after OK, the export, closing with
    // a message that lists what was exported and, apart, what was not.
    void ExportWorksheets();
    // The export itself, without the dialog or the closing message.
    WorksheetExportResult Export(const WorksheetExportOptions& options);
    // Brings values edited in workbooks back: the user picks the files,
    // reviews every sheet block, and the accepted changes are written in one
    // undo step.
    void ImportWorksheets();

private:
    struct KeyLess {
        bool operator()(const std::pair<TXString, TXString>& a, const std::pair<TXString, TXString>& b) const {
            const int first = a.first.CompareNoCase(b.first);
            return first != 0 ? first < 0 : a.second.LessNoCase(b.second);
        }
    };
    using PopupChoices = std::map<std::pair<TXString, TXString>, std::vector<RVParameterChoice>, KeyLess>;

    struct ExportRun;
    // The steps of one worksheet's export.
    bool OpenWorkbook(ExportRun& run, const TXString& name);
    void ExportOne(ExportRun& run, const TXString& name, RVHandle worksheet);
    void WritePopups(ExportRun& run);
    void SaveWorkbook(ExportRun& run);

    // False when the sheet ran out of rows.
    bool WriteSheet(HostWorkbookSheet& sheet, RVHandle worksheet, const TXString& worksheetName,
                    const WorksheetExportOptions& options);
    void WritePopupSheet(HostWorkbookSheet& sheet) const;
    // The sheet of that name, made empty with `replace`; null when the
    // workbook refused, `error` then set.
    static HostWorkbookSheet* PrepareSheet(HostWorkbook& book, const TXString& name, bool replace, bool& created);

    PopupChoices m_popupChoices;
    WorksheetFills m_fills;
};

}  // namespace Norvaskel
