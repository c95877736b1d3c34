#include <algorithm>
#include <cstring>
#include <functional>

#include "organisation/worksheets/CWorksheetManagerDialog.h"
#include "organisation/worksheets/cWorksheetManager.h"
#include "rvfc/RVCOMPtr.h"
#include "rvfc/SDKLayer.h"

namespace Norvaskel {
namespace {

constexpr size_t kMaxSheetName = 31;

TXString Text(const char* key) { return TXString::LoadLocalized("WorksheetManager", key); }

// The first `count` characters of UTF-8 text.
std::string FirstCharacters(const std::string& text, size_t count) {
    size_t at = 0;
    for (size_t seen = 0; at < text.size(); ++at) {
        if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80 && seen++ == count) break;
    }
    return text.substr(0, at);
}

std::string Replaced(std::string text, const char* refused) {
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20 || std::strchr(refused, c)) c = '_';
    return text;
}

// The first sheet name free in this workbook for the worksheet: its own cut
// name, else the cut name shortened to make room for "~2", "~3", ...
TXString UniqueSheetName(const TXString& wanted, const TXString& worksheet,
                         std::map<TXString, TXString, std::function<bool(const TXString&, const TXString&)>>& used) {
    TXString name = wanted;
    for (int n = 2;; ++n) {
        const auto taken = used.find(name);
        if (taken == used.end() || taken->second.EqualNoCase(worksheet)) break;
        const std::string suffix = "~" + std::to_string(n);
        name = TXString(FirstCharacters(wanted.str(), kMaxSheetName - suffix.size()) + suffix);
    }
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
    std::string name = Replaced(worksheetName.str(), ":\\/?*[]");
    // An apostrophe may not begin or end a sheet name.
    if (!name.empty() && name.front() == '\'') name.front() = '_';
    name = FirstCharacters(name, kMaxSheetName);
    if (!name.empty() && name.back() == '\'') name.back() = '_';
    return name.empty() ? TXString("_") : TXString(name);
}

TXString WorkbookPathFor(const TXString& folder, const TXString& worksheetName) {
    if (folder.IsEmpty()) return {};
    std::string name = Replaced(worksheetName.str(), "/\\:*?\"<>|");
    // No name of dots alone, and none hidden: "." and ".." would name the
    // folder or its parent.
    for (char& c : name) {
        if (c != '.') break;
        c = '_';
    }
    if (name.empty()) name = "_";
    std::string path = folder.str();
    if (path.back() != '/') path += '/';
    return TXString(path + name + ".xlsx");
}

HostWorkbookSheet* cWorksheetManager::PrepareSheet(HostWorkbook& book, const TXString& name, bool replace,
                                                   bool& created) {
    HostWorkbookSheet* sheet = nullptr;
    created = true;
    if (book.GetSheet(name, sheet)) {
        if (!replace) return sheet;
        book.DeleteSheet(name);
    }
    if (!book.AddSheet(name)) {
        created = false;
        return nullptr;
    }
    return book.GetSheet(name, sheet) ? sheet : nullptr;
}

bool cWorksheetManager::WriteSheet(HostWorkbookSheet& sheet, RVHandle worksheet, const TXString& worksheetName,
                                   const WorksheetExportOptions& options) {
    HostSDK* sdk = gSDK;
    int32_t rows = 0, columns = 0;
    sdk->GetWorksheetSize(worksheet, rows, columns);
    const auto columnCount = static_cast<int16_t>(std::clamp(columns, 0, int32_t{kLastSheetRow}));
    int32_t row = 0;
    bool fits = WriteSheetTitleRow(sheet, row, worksheetName, columnCount, m_fills);

    WorksheetBlock block;
    int32_t lastStaticRow = -1;
    for (int32_t j = 1; j <= rows && fits; ++j) {
        if (sdk->IsWorksheetDatabaseRow(worksheet, j)) {
            block.ReadFromWorksheet(worksheet, static_cast<int16_t>(std::min(j, int32_t{kLastSheetRow})), columnCount);
            for (const auto& [number, column] : block.columns)
                if (!column.popupChoices.empty())
                    m_popupChoices.try_emplace({column.fieldName, column.fieldDisplayName}, column.popupChoices);
            block.booleansAsInteger = options.boolAsInteger;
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
    for (const auto& [key, choices] : m_popupChoices) {
        sheet.SetCellText(0, column, key.second.IsEmpty() ? key.first : key.second);
        int16_t row = 1;
        for (const RVParameterChoice& choice : choices) {
            if (row > kLastSheetRow - 1) break;
            sheet.SetCellText(row++, column, choice.text.IsEmpty() ? choice.value : choice.text);
        }
        if (column++ == kLastSheetRow) break;
    }
}

WorksheetExportResult cWorksheetManager::Export(const WorksheetExportOptions& options) {
    WorksheetExportResult result;
    RVFC::RVCOMPtr<HostWorkbook> book(HostWorkbook::kID);
    RVFC::RVCOMPtr<FileInterface> file(FileInterface::kID);
    if (!book || !file || options.worksheets.empty()) return result;
    result.interfacesAvailable = true;
    m_popupChoices.clear();
    m_fills = WorksheetFills::FromHost();
    HostSDK* sdk = gSDK;

    bool open = false;
    std::map<TXString, TXString, std::function<bool(const TXString&, const TXString&)>> usedSheets(
        [](const TXString& a, const TXString& b) { return a.LessNoCase(b); });
    std::vector<std::pair<TXString, TXString>> pending;  // written, waiting for the save: name, why not whole
    const TXString& last = options.worksheets.back();
    const auto fail = [&result](const TXString& name, const char* why) { result.failed.emplace_back(name, Text(why)); };

    for (const TXString& name : options.worksheets) {
        const bool closesWorkbook = !options.exportAsTabs || name.EqualNoCase(last);
        const RVHandle worksheet = sdk->FindObjectByName(name);
        const bool found = worksheet && sdk->GetObjectTypeCode(worksheet) == RVObjectType::kWorksheet;
        if (!found && !options.exportAsTabs) {
            // No file is made for a name that names no worksheet.
            fail(name, "Failure_NoWorksheet");
            continue;
        }
        if (!open) {
            const TXString path = options.exportAsTabs ? options.targetPath : WorkbookPathFor(options.targetPath, name);
            if (!path.IsEmpty() && file->SetByFullPath(path) == 0)
                open = file->ExistsOnDisk() ? book->Open(file.get()) : book->Create(file.get());
            if (!open) {
                sdk->ShowErrorAlert(TXString("Unable to open/create Workbook ") + FileText(*file.get()), {});
                fail(name, "Failure_NoWorkbook");
                continue;
            }
            usedSheets.clear();
        }

        if (!found) {
            fail(name, "Failure_NoWorksheet");
        } else {
            if (options.recalcBeforeExport) sdk->RecalculateWorksheet(worksheet);
            const TXString sheetName = UniqueSheetName(SheetNameFor(name), name, usedSheets);
            bool created = true;
            HostWorkbookSheet* sheet = PrepareSheet(*book.get(), sheetName, options.overrideData, created);
            if (!created) sdk->ShowErrorAlert(TXString("Unable to create Sheet ") + sheetName, {});
            if (!sheet) {
                if (created) sdk->ShowErrorAlert(TXString("Unable to open Sheet ") + sheetName, {});
                fail(name, "Failure_NoSheet");
            } else {
                const bool whole = WriteSheet(*sheet, worksheet, name, options);
                pending.emplace_back(name, whole ? TXString() : Text("Failure_TooManyRows"));
            }
        }

        if (options.includePopupData && !m_popupChoices.empty() && closesWorkbook) {
            bool created = true;
            HostWorkbookSheet* popups = PrepareSheet(*book.get(), "PopupData", options.overrideData, created);
            if (!created) sdk->ShowErrorAlert("Unable to create Sheet PopupData", {});
            if (popups) WritePopupSheet(*popups);
            if (!options.exportAsTabs) m_popupChoices.clear();
        }
        if (closesWorkbook) {
            // A workbook that received nothing is left as it was.
            const bool saved = pending.empty() || book->Save(file.get());
            if (!saved) sdk->ShowErrorAlert(TXString("Unable to save Workbook ") + FileText(*file.get()), {});
            for (auto& [written, partly] : pending) {
                if (!saved)
                    fail(written, "Failure_NotSaved");
                else if (!partly.IsEmpty())
                    result.failed.emplace_back(written, partly);
                else
                    result.exported.push_back(written);
            }
            pending.clear();
            open = false;
        }
    }
    // Tabs mode whose last workbook never opened leaves nothing pending;
    // anything still pending was never saved.
    for (auto& [written, partly] : pending) fail(written, "Failure_NotSaved");
    return result;
}

void cWorksheetManager::ExportWorksheets() {
    RVFC::RVUI::CWorksheetManagerDialog dialog;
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
