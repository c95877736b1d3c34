/*
 * Exports document worksheets into host workbooks and reports which ones made it. Export opens one
 * workbook per worksheet, or a single workbook for all of them when exportAsTabs is set. For each
 * worksheet, ExportOne picks a sheet name not yet used and WriteSheet copies the title row, each
 * database row's header and object rows and, if asked, the static cells. Written sheets wait in
 * ExportRun::pending until SaveWorkbook saves, and only then count as exported or failed; popup
 * choices gathered while writing go to a PopupData sheet before each save.
 */
#include <algorithm>
#include <cstring>
#include <functional>

#include "organisation/worksheets/CWorksheetManagerDialog.h"
#include "organisation/worksheets/cWorksheetManager.h"
#include "rvfc/RVCOMPtr.h"
#include "rvfc/SDKLayer.h"

namespace Norvaskel {
namespace {

// Sheet names are cut to this many characters.
constexpr size_t kMaxSheetName = 31;

TXString Text(const char* key) { return TXString::LoadLocalized("WorksheetManager", key); }

// The first `count` characters of UTF-8 text.
std::string FirstCharacters(const std::string& text, size_t count) {
    size_t at = 0;
    // Only lead bytes (not of the form 10xxxxxx) are counted, and the loop stops at lead byte
    // count + 1, so a character is never split: "ab€c" with count 2 gives "ab", with count 3 gives
    // "ab€".
    for (size_t seen = 0; at < text.size(); ++at) {
        if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80 && seen++ == count) break;
    }
    return text.substr(0, at);
}

std::string Replaced(std::string text, const char* refused) {
    // Control bytes below 0x20 and each refused character become '_'.
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20 || std::strchr(refused, c)) c = '_';
    return text;
}

// The first sheet name free in this workbook for the worksheet: its own cut
// name, else the cut name shortened to make room for "~2", "~3", ...
TXString UniqueSheetName(const TXString& wanted, const TXString& worksheet,
                         std::map<TXString, TXString, std::function<bool(const TXString&, const TXString&)>>& used) {
    TXString name = wanted;
    // The search stops when the name is free or already belongs to this same worksheet (in any
    // letter case); otherwise it tries the next suffix, so two worksheets both cut to "Pumps" get
    // "Pumps" and "Pumps~2".
    for (int n = 2;; ++n) {
        const auto taken = used.find(name);
        if (taken == used.end() || taken->second.EqualNoCase(worksheet)) break;
        const std::string suffix = "~" + std::to_string(n);
        // Each try cuts from wanted, not from the last try, so suffixes never pile up: a
        // 31-character name becomes its first 29 characters plus "~2".
        name = TXString(FirstCharacters(wanted.str(), kMaxSheetName - suffix.size()) + suffix);
    }
    // Claims the name, so later worksheets in the same workbook avoid it.
    used[name] = worksheet;
    return name;
}

TXString FileText(FileInterface& file) {
    TXString path;
    file.GetFullPath(path);
    return path;
}

}  // namespace

TXString SheetNameFor(const TXString& worksheetName) {
    // Characters that a sheet name refuses become '_'.
    std::string name = Replaced(worksheetName.str(), ":\\/?*[]");
    // An apostrophe may not begin or end a sheet name.
    if (!name.empty() && name.front() == '\'') name.front() = '_';
    name = FirstCharacters(name, kMaxSheetName);
    // Checked only after cutting, since the cut can leave a quote as the last character.
    if (!name.empty() && name.back() == '\'') name.back() = '_';
    // A name left empty becomes "_".
    return name.empty() ? TXString("_") : TXString(name);
}

TXString WorkbookPathFor(const TXString& folder, const TXString& worksheetName) {
    // An empty folder gives an empty path, which OpenWorkbook treats as a failure to open.
    if (folder.IsEmpty()) return {};
    std::string name = Replaced(worksheetName.str(), "/\\:*?\"<>|");
    // No name of dots alone, and none hidden: "." and ".." would name the
    // folder or its parent.
    for (char& c : name) {
        // Only leading dots change: ".." gives "__" and ".a.b" gives "_a.b".
        if (c != '.') break;
        c = '_';
    }
    if (name.empty()) name = "_";
    std::string path = folder.str();
    // Reading back() is allowed here because the folder was checked non-empty above.
    if (path.back() != '/') path += '/';
    return TXString(path + name + ".xlsx");
}

HostWorkbookSheet* cWorksheetManager::PrepareSheet(HostWorkbook& book, const TXString& name, bool replace,
                                                   bool& created) {
    HostWorkbookSheet* sheet = nullptr;
    // created turns false only when AddSheet fails; an existing sheet that is kept returns with
    // created still true.
    created = true;
    if (book.GetSheet(name, sheet)) {
        // Without replace, the existing sheet is written over in place; with it, the sheet is
        // deleted and added again.
        if (!replace) return sheet;
        book.DeleteSheet(name);
    }
    if (!book.AddSheet(name)) {
        created = false;
        return nullptr;
    }
    // A sheet that was added but cannot be found returns null with created true, which ExportOne
    // reports as unable to open.
    return book.GetSheet(name, sheet) ? sheet : nullptr;
}

bool cWorksheetManager::WriteSheet(HostWorkbookSheet& sheet, RVHandle worksheet, const TXString& worksheetName,
                                   const WorksheetExportOptions& options) {
    HostSDK* sdk = gSDK;
    int32_t rows = 0, columns = 0;
    sdk->GetWorksheetSize(worksheet, rows, columns);
    // Negative sizes give 0 columns, and the count is held to kLastSheetRow so it fits int16_t.
    const auto columnCount = static_cast<int16_t>(std::clamp(columns, 0, int32_t{kLastSheetRow}));
    int32_t row = 0;
    // fits turns false once any write reports a full sheet; the loops below then stop, and the
    // false is returned.
    bool fits = WriteSheetTitleRow(sheet, row, worksheetName, columnCount, m_fills);

    WorksheetBlock block;
    // Starts at -1 so that worksheet row 1 never counts as following a static row.
    int32_t lastStaticRow = -1;
    for (int32_t j = 1; j <= rows && fits; ++j) {
        if (sdk->IsWorksheetDatabaseRow(worksheet, j)) {
            // The header row number is capped at kLastSheetRow before it is narrowed to int16_t.
            block.ReadFromWorksheet(worksheet, static_cast<int16_t>(std::min(j, int32_t{kLastSheetRow})), columnCount);
            for (const auto& [number, column] : block.columns)
                if (!column.popupChoices.empty())
                    m_popupChoices.try_emplace({column.fieldName, column.fieldDisplayName}, column.popupChoices);
            block.booleansAsInteger = options.boolAsInteger;
            // True only when the worksheet row just above was exported as static data.
            block.followsStaticRow = lastStaticRow == j - 1;
            fits = WriteBlockHeaderRows(block, sheet, row, m_fills) && WriteBlockObjectRows(block, sheet, row, m_fills);
            // The worksheet keeps the summary its user gave it.
            block.RestoreSummary();
        } else if (options.includeStaticData) {
            lastStaticRow = j;
            for (int32_t k = 1; k <= columnCount && fits; ++k) fits = ExportStaticCell(worksheet, j, k, sheet, row);
        }
        ++row;
    }
    return fits;
}

void cWorksheetManager::WritePopupSheet(HostWorkbookSheet& sheet) const {
    int16_t column = 0;
    // One column per popup field: its display name, or its field name when that is empty, in row
    // 0, and its choices below.
    for (const auto& [key, choices] : m_popupChoices) {
        sheet.SetCellText(0, column, key.second.IsEmpty() ? key.first : key.second);
        int16_t row = 1;
        for (const RVParameterChoice& choice : choices) {
            if (row > kLastSheetRow - 1) break;
            sheet.SetCellText(row++, column, choice.text.IsEmpty() ? choice.value : choice.text);
        }
        // The column just written is compared, so column kLastSheetRow is the last one filled.
        if (column++ == kLastSheetRow) break;
    }
}

using SheetNames = std::map<TXString, TXString, std::function<bool(const TXString&, const TXString&)>>;

// The state of one Export call shared by OpenWorkbook, ExportOne, WritePopups and SaveWorkbook:
// whether a workbook is open, the sheet names claimed in it (compared regardless of case), and the
// worksheets written but not yet saved.
struct cWorksheetManager::ExportRun {
    ExportRun(const WorksheetExportOptions& o, HostWorkbook& b, FileInterface& f, WorksheetExportResult& r)
        : options(o), book(b), file(f), result(r) {}

    const WorksheetExportOptions& options;
    HostWorkbook& book;
    FileInterface& file;
    WorksheetExportResult& result;
    // True from a successful OpenWorkbook until the next SaveWorkbook.
    bool open = false;
    SheetNames usedSheets{[](const TXString& a, const TXString& b) { return a.LessNoCase(b); }};
    // Written, waiting for the save: the name, and why it is not whole.
    std::vector<std::pair<TXString, TXString>> pending;

    void Fail(const TXString& name, const char* why) { result.failed.emplace_back(name, Text(why)); }
};

bool cWorksheetManager::OpenWorkbook(ExportRun& run, const TXString& name) {
    // With tabs the workbook stays open across worksheets, so later calls reuse it.
    if (run.open) return true;
    const WorksheetExportOptions& options = run.options;
    // With tabs, targetPath is the workbook file itself; otherwise it is a folder, and each
    // worksheet gets its own file named after it.
    const TXString path = options.exportAsTabs ? options.targetPath : WorkbookPathFor(options.targetPath, name);
    // A return of 0 from SetByFullPath is taken as success; a file already on disk is opened,
    // otherwise a new one is created.
    if (!path.IsEmpty() && run.file.SetByFullPath(path) == 0)
        run.open = run.file.ExistsOnDisk() ? run.book.Open(&run.file) : run.book.Create(&run.file);
    if (!run.open) {
        gSDK->ShowErrorAlert(TXString("Unable to open/create Workbook ") + FileText(run.file), {});
        run.Fail(name, "Failure_NoWorkbook");
        return false;
    }
    // A workbook just opened starts with no claimed sheet names.
    run.usedSheets.clear();
    return true;
}

void cWorksheetManager::ExportOne(ExportRun& run, const TXString& name, RVHandle worksheet) {
    HostSDK* sdk = gSDK;
    if (run.options.recalcBeforeExport) sdk->RecalculateWorksheet(worksheet);
    const TXString sheetName = UniqueSheetName(SheetNameFor(name), name, run.usedSheets);
    bool created = true;
    HostWorkbookSheet* sheet = PrepareSheet(run.book, sheetName, run.options.overrideData, created);
    // When created is false the sheet is null too, so the failure below is recorded without a
    // second alert.
    if (!created) sdk->ShowErrorAlert(TXString("Unable to create Sheet ") + sheetName, {});
    if (!sheet) {
        if (created) sdk->ShowErrorAlert(TXString("Unable to open Sheet ") + sheetName, {});
        run.Fail(name, "Failure_NoSheet");
        return;
    }
    const bool whole = WriteSheet(*sheet, worksheet, name, run.options);
    // Kept pending with an empty reason when written whole, else with the too-many-rows reason;
    // SaveWorkbook settles the outcome.
    run.pending.emplace_back(name, whole ? TXString() : Text("Failure_TooManyRows"));
}

void cWorksheetManager::WritePopups(ExportRun& run) {
    if (!run.options.includePopupData || m_popupChoices.empty()) return;
    bool created = true;
    HostWorkbookSheet* popups = PrepareSheet(run.book, "PopupData", run.options.overrideData, created);
    if (!created) gSDK->ShowErrorAlert("Unable to create Sheet PopupData", {});
    if (popups) WritePopupSheet(*popups);
    // Every file carries the choices of its own worksheet.
    if (!run.options.exportAsTabs) m_popupChoices.clear();
}

void cWorksheetManager::SaveWorkbook(ExportRun& run) {
    // A workbook that received nothing is left as it was.
    const bool saved = run.pending.empty() || run.book.Save(&run.file);
    if (!saved) gSDK->ShowErrorAlert(TXString("Unable to save Workbook ") + FileText(run.file), {});
    for (auto& [written, partly] : run.pending) {
        // A failed save turns every pending worksheet into a not-saved failure, even one written
        // whole.
        if (!saved)
            run.Fail(written, "Failure_NotSaved");
        else if (!partly.IsEmpty())
            run.result.failed.emplace_back(written, partly);
        else
            run.result.exported.push_back(written);
    }
    run.pending.clear();
    // Marks the workbook closed, so the next worksheet opens one again.
    run.open = false;
}

WorksheetExportResult cWorksheetManager::Export(const WorksheetExportOptions& options) {
    WorksheetExportResult result;
    RVFC::RVCOMPtr<HostWorkbook> book(HostWorkbook::kID);
    RVFC::RVCOMPtr<FileInterface> file(FileInterface::kID);
    // Without the workbook or file interface, interfacesAvailable stays false and ExportWorksheets
    // shows no alert.
    if (!book || !file || options.worksheets.empty()) return result;
    result.interfacesAvailable = true;
    m_popupChoices.clear();
    m_fills = WorksheetFills::FromHost();
    HostSDK* sdk = gSDK;
    ExportRun run(options, *book.get(), *file.get(), result);
    const TXString& last = options.worksheets.back();

    for (const TXString& name : options.worksheets) {
        // A name equal to the last one, in any letter case, closes a tabbed workbook wherever it
        // stands in the list.
        const bool closesWorkbook = !options.exportAsTabs || name.EqualNoCase(last);
        const RVHandle worksheet = sdk->FindObjectByName(name);
        const bool found = worksheet && sdk->GetObjectTypeCode(worksheet) == RVObjectType::kWorksheet;
        // No file is made for a name that names no worksheet.
        if (!found && !options.exportAsTabs) {
            run.Fail(name, "Failure_NoWorksheet");
            continue;
        }
        // A failed open is recorded for this name; with tabs, the open is tried again for the next
        // name.
        if (!OpenWorkbook(run, name)) continue;
        if (found)
            ExportOne(run, name, worksheet);
        else
            run.Fail(name, "Failure_NoWorksheet");
        if (!closesWorkbook) continue;
        WritePopups(run);
        SaveWorkbook(run);
    }
    // Whatever is still pending was never saved: the last workbook did not open.
    for (auto& [written, partly] : run.pending) run.Fail(written, "Failure_NotSaved");
    return result;
}

void cWorksheetManager::ExportWorksheets() {
    RVFC::RVUI::CWorksheetManagerDialog dialog;
    // Any result other than 1 from the dialog leaves without exporting.
    if (dialog.RunDialog({}) != 1) return;
    WorksheetExportOptions options;
    options.worksheets = dialog.GetSelectedWorksheets();
    options.targetPath = dialog.targetPath;
    options.exportAsTabs = dialog.exportAsTabs;
    options.overrideData = dialog.overrideData;
    options.includeStaticData = dialog.includeStaticData;
    options.includePopupData = dialog.includePopupData;
    options.recalcBeforeExport = dialog.recalcBeforeExport;
    options.boolAsInteger = dialog.boolAsInteger;

    const WorksheetExportResult result = Export(options);
    if (!result.interfacesAvailable) return;
    // Successes and failures apart, so that no failure reads as done.
    TXString advice = result.exported.empty() ? Text("Alert_NothingExported") : Text("Alert_Export");
    for (const TXString& name : result.exported) advice += TXString("\n - ") + name;
    if (!result.failed.empty()) {
        advice += TXString("\n\n") + Text("Alert_ExportFailed");
        for (const auto& [name, why] : result.failed) advice += TXString("\n - ") + name + ": " + why;
    }
    gSDK->ShowInformationAlert(Text("menu_title"), advice, 0, {}, {}, {});
}

}  // namespace Norvaskel
