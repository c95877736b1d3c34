/*
 * Runs the export-options dialog over the document's worksheet list. OnDefineDataExchange restores
 * the eight flags of kBoolSettings and the last export path before binding them to the controls,
 * and OnSetup reselects the worksheets chosen last time. The path field is disabled, so only
 * OnChooseTarget fills it, and a switch of export mode empties it; OnUpdateUI allows OK only with
 * a path and at least one selected worksheet. OK stores every flag, the path and the selection,
 * after which the caller reads the public members and GetSelectedWorksheets.
 */
#include "organisation/worksheets/CWorksheetManagerDialog.h"

#include <algorithm>

#include "FileChooserInterface.h"
#include "core/host/HostFiles.h"
#include "organisation/worksheets/ReportWorksheets.h"
#include "organisation/worksheets/cWorksheetManager.h"
#include "rvfc/RVCOMPtr.h"
#include "rvfc/SDKLayer.h"
#include "ui/dialogs/ControlHandlers.h"
#include "ui/dialogs/DialogLayout.h"
#include "ui/dialogs/DialogTexts.h"

namespace RVFC::RVUI {

using namespace Norvaskel;

namespace {

TXString Text(const char* key) { return TXString::LoadLocalized("WorksheetManager", key); }

// A stable sort ignoring case keeps names that differ only in case in the order ListWorksheets
// gave. The list rows and m_names both come from this call, so a row index of the list is an index
// into m_names.
std::vector<TXString> SortedWorksheetNames() {
    std::vector<TXString> names;
    ListWorksheets(names);
    std::stable_sort(names.begin(), names.end(), [](const TXString& a, const TXString& b) { return a.LessNoCase(b); });
    return names;
}

// One remembered flag: its settings key, the dialog member it fills through a pointer to member,
// and the value used when nothing is stored yet.
struct BoolSetting {
    const char* key;
    bool CWorksheetManagerDialog::*member;
    bool byDefault;
};

// In the order they are stored at OK.
constexpr BoolSetting kBoolSettings[] = {
    {"IncludePopupData", &CWorksheetManagerDialog::includePopupData, true},
    {"IncludeStaticData", &CWorksheetManagerDialog::includeStaticData, true},
    {"RecalcBeforeExport", &CWorksheetManagerDialog::recalcBeforeExport, true},
    {"OverrideData", &CWorksheetManagerDialog::overrideData, true},
    {"ExportAsTabs", &CWorksheetManagerDialog::exportAsTabs, true},
    {"ExportAsFiles", &CWorksheetManagerDialog::exportAsFiles, false},
    {"BoolAsText", &CWorksheetManagerDialog::boolAsText, false},
    {"BoolAsInteger", &CWorksheetManagerDialog::boolAsInteger, true},
};

}  // namespace

CWorksheetManagerDialog::CWorksheetManagerDialog()
    : RVHandlerTableDialog(SortedWorksheetNames(), Text("menu1")), m_names(SortedWorksheetNames()) {
    SetSavedSettingsCategory(DialogTexts::SettingsCategory("/WorksheetManagerDialog"));
}

void CWorksheetManagerDialog::BuildEventHandlers(CDialogEventHandlerTable<Dialog>& table) {
    CallOnControl<&Dialog::OnChooseTarget>(table, kChooseTarget);
    // The bool-as buttons reach OnExportModeChanged as well, and for them it leaves the path
    // alone.
    for (const int32_t item : {kExportAsTabs, kExportAsFiles, kBoolAsText, kBoolAsInteger})
        CallOnControl<&Dialog::OnExportModeChanged>(table, item);
}

bool CWorksheetManagerDialog::CreateDialogLayout() {
    // The base layout must exist first, since every group is placed relative to its list.
    RVListBrowserCtrl* list = CSelectFromListDialog::CreateDialogLayout() ? GetListBrowserByID(kList) : nullptr;
    if (!list) return false;
    // The option groups stand right of the worksheet list, at the window's top right.
    const auto group = [](RVGroupBoxCtrl& control, LayoutPlace place, const char* key) {
        return LayoutRow{.control = &control, .place = place, .text = Text(key), .edges = kTopRight};
    };
    const auto option = [](LayoutControl control, const TXString& text) {
        return LayoutRow{.control = control, .text = text};
    };
    LayoutTable rows{
        group(m_dataGroup, RightOf(*list), "DataSpec"),
        group(m_exportAsGroup, Below(m_dataGroup), "ExportAs"),
        {.control = &m_boolAsGroup, .place = Below(m_exportAsGroup), .text = Text("BoolAs")},
        group(m_targetGroup, Below(m_boolAsGroup), "FileLoc"),
    };
    AddStacked(rows, FirstIn(m_dataGroup),
               {option(&m_recalc, Text("DataSpec_Recalc")), option(&m_includeStatic, Text("DataSpec_IncludeStatic")),
                option(&m_includePopup, Text("DataSpec_IncludePopup")), option(&m_replace, Text("DataSpec_Replace"))});
    AddStacked(rows, FirstIn(m_exportAsGroup),
               {option(&m_exportAsTabs, Text("ExportAs_Tabs")), option(&m_exportAsFiles, Text("ExportAs_Files"))});
    AddStacked(rows, FirstIn(m_boolAsGroup),
               {option(&m_boolAsText, Text("BoolAs_Text") + " (" + Text("ValueTrue") + "/" + Text("ValueFalse") + ")"),
                option(&m_boolAsInteger, Text("BoolAs_Integer") + " (1/0)")});
    AddStacked(
        rows, FirstIn(m_targetGroup),
        {option(&m_chooseTarget, Text("ExportAs_Target")), {.control = &m_targetPath, .width = 60, .height = 4}});
    return BuildLayout(*this, rows);
}

void CWorksheetManagerDialog::OnDefineDataExchange() {
    for (const BoolSetting& setting : kBoolSettings) {
        TXString stored;
        // A stored value other than "True" gives false; only a missing value takes the default, so
        // on a first run ExportAsFiles is false and BoolAsInteger is true.
        const bool found = ReadSavedSetting(setting.key, stored);
        // Only exactly "True" is true.
        this->*setting.member = found ? stored == TXString("True") : setting.byDefault;
    }
    // The path lives in a shared worksheet-path category rather than this dialog's own category.
    // It is read into the bound member before binding, so the field opens with it.
    if (!gSDK->ReadSavedSetting(kWorksheetPathCategory, kExportPathKey, targetPath)) targetPath.Clear();
    // This is kept before the check below can clear the shown path, so the choosers can still open
    // at the last target.
    m_rememberedTarget = targetPath;
    // The path manager remembers a folder here: no workbook to write the
    // sheets into, so it is not offered as one; the chooser still opens there.
    if (exportAsTabs && NamesFolder(targetPath)) targetPath.Clear();
    AddTextBinding(kTargetPath, &targetPath);
    AddRadioBinding(kExportAsTabs, &exportAsTabs);
    AddRadioBinding(kExportAsFiles, &exportAsFiles);
    AddRadioBinding(kBoolAsText, &boolAsText);
    AddRadioBinding(kBoolAsInteger, &boolAsInteger);
    AddCheckBinding(kReplace, &overrideData);
    AddCheckBinding(kIncludePopup, &includePopupData);
    AddCheckBinding(kIncludeStatic, &includeStaticData);
    AddCheckBinding(kRecalc, &recalcBeforeExport);
}

void CWorksheetManagerDialog::OnSetup() {
    CSelectFromListDialog::OnSetup();
    // The field is disabled so the path comes only from a chooser.
    m_targetPath.Enable(false);
    TXString stored;
    previousSelection.clear();
    // The saved selection is a list of names joined by ';'; an empty setting selects nothing.
    if (ReadSavedSetting("PreviousSelection", stored) && !stored.IsEmpty()) previousSelection = stored.Split(';');
    RVListBrowserCtrl* list = GetListBrowserByID(kList);
    if (!list) return;
    // Names are matched ignoring case; a saved name that no longer matches any row selects
    // nothing.
    for (size_t row = 0; row < m_names.size(); ++row)
        for (const TXString& name : previousSelection)
            if (m_names[row].EqualNoCase(name)) list->SelectRow(static_cast<int32_t>(row), true);
}

void CWorksheetManagerDialog::OnUpdateUI() {
    CSelectFromListDialog::OnUpdateUI();
    const RVListBrowserCtrl* list = GetListBrowserByID(kList);
    // OK stays disabled until a path is shown and at least one worksheet is selected.
    EnableDefaultButton(!m_targetPath.GetText().IsEmpty() && list && list->GetSelectedCount() > 0);
}

void CWorksheetManagerDialog::OnChooseTarget() {
    std::vector<uint64_t> selected;
    if (const RVListBrowserCtrl* list = GetListBrowserByID(kList)) list->GetSelectedRows(selected);
    const TXString prompt = Text("SelectFilesForExport");
    // A switch of the export mode empties the field; the remembered target
    // still tells where the user last exported to.
    const TXString shown = m_targetPath.GetText();
    // The chooser starts at the shown path, or at the remembered one when the field is empty.
    const TXString& lastTarget = shown.IsEmpty() ? m_rememberedTarget : shown;
    if (m_exportAsTabs.GetState()) {
        RVCOMPtr<FileChooserInterface> chooser(FileChooserInterface::kID);
        if (!chooser) return;
        // Exactly one selected worksheet proposes its own name, so "Pumps" gives "Pumps.xlsx"; no
        // selection or several selections propose "Export.xlsx".
        const TXString proposed =
            selected.size() == 1 && selected[0] < m_names.size() ? m_names[selected[0]] + ".xlsx" : "Export.xlsx";
        chooser->SetTitle(prompt);
        chooser->SetDefaultFileName(proposed);
        chooser->AddFilter("xlsx", prompt);
        StartChooserAt(chooser.get(), lastTarget);
        // A nonzero result leaves the field as it was.
        if (chooser->RunSaveDialog() != 0) return;
        RVCOMPtr<FileInterface> file(FileInterface::kID);
        TXString path;
        if (file && chooser->GetChosenFile(0, file.get()) == 0 && file->GetFullPath(path) == 0)
            m_targetPath.SetText(path);
    } else {
        // Exporting one file per worksheet asks for a folder instead of a file.
        RVCOMPtr<FolderChooserInterface> chooser(FolderChooserInterface::kID);
        if (!chooser) return;
        chooser->SetTitle(prompt);
        StartChooserAt(chooser.get(), lastTarget);
        if (chooser->Run() != 0) return;
        RVCOMPtr<FolderInterface> folder(FolderInterface::kID);
        TXString path;
        if (folder && chooser->GetChosenFolder(folder.get()) == 0 && folder->GetFullPath(path) == 0)
            m_targetPath.SetText(path);
    }
}

void CWorksheetManagerDialog::OnExportModeChanged(int32_t itemId) {
    if (itemId == kExportAsTabs || itemId == kExportAsFiles) m_targetPath.SetText({});
}

void CWorksheetManagerDialog::OnDefaultButton() {
    // With no path, OK stores nothing and the base handling does not run.
    if (targetPath.IsEmpty()) return;
    // Flags are stored in kBoolSettings order as exactly "True" or "False", the texts
    // OnDefineDataExchange reads.
    for (const BoolSetting& setting : kBoolSettings)
        WriteSavedSetting(setting.key, this->*setting.member ? "True" : "False");
    gSDK->WriteSavedSetting(kWorksheetPathCategory, kExportPathKey, targetPath);
    previousSelection.clear();
    std::vector<uint64_t> selected;
    if (const RVListBrowserCtrl* list = GetListBrowserByID(kList)) list->GetSelectedRows(selected);
    TXString joined;
    // Rows beyond m_names are skipped, and the rest are joined by ';', so rows for "A" and "B"
    // give "A;B", the form OnSetup splits.
    for (const uint64_t row : selected) {
        if (row >= m_names.size()) continue;
        previousSelection.push_back(m_names[row]);
        joined += (joined.IsEmpty() ? "" : ";") + m_names[row];
    }
    WriteSavedSetting("PreviousSelection", joined);
    // The base handling runs only after everything is stored.
    CSelectFromListDialog::OnDefaultButton();
}

// GetSelection gives the base dialog's selected rows; rows outside m_names are dropped.
std::vector<TXString> CWorksheetManagerDialog::GetSelectedWorksheets() const {
    std::vector<TXString> names;
    for (const uint64_t row : GetSelection())
        if (row < m_names.size()) names.push_back(m_names[row]);
    return names;
}

}  // namespace RVFC::RVUI
