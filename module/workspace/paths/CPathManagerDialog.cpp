/*
 * Drives the path manager dialog: it builds the controls, fills one list row per manager node, and
 * keeps the cells, the nodes and the global folder in step as the user edits. List events pass
 * through ListEvent to OnListBrowserData for edit choices and changed values, or to
 * OnListBrowserClick for clicks. Both end in RefreshRow, which reads a row's mode from its mode
 * cell's text and sets which path cell is editable and what the full path shows. OnSetup must run
 * before any list event, since it fills m_modeNames and the image indices the handlers compare
 * against. OK saves the manager and applies it to the host.
 */
#include "workspace/paths/CPathManagerDialog.h"

#include <algorithm>

#include "FileChooserInterface.h"
#include "rvfc/RVCOMPtr.h"
#include "rvfc/SDKLayer.h"
#include "settings/FeedbackColors.h"
#include "ui/dialogs/DialogTexts.h"

namespace RVFC::RVUI {

using namespace Norvaskel;

namespace {

const char* const kTable = "PathManager";
const char* const kNoImage = "Rerurevidez/Standard Images/Invisible.png";
const char* const kYesImage = "Rerurevidez/Standard Images/Checkmark.png";

TXString Text(const char* key) { return TXString::LoadLocalized(kTable, key); }

// Packs a colour as 0xRRGGBB for the list's text colour option, keeping the high byte of each
// component: red 0xFFFF, green 0x8000 and blue 0 give 0xFF8000.
int64_t TextColour(const RVRGBColor& colour) {
    return (int64_t(colour.red >> 8) << 16) | (int64_t(colour.green >> 8) << 8) | int64_t(colour.blue >> 8);
}

struct ColumnSpec {
    const char* key;
    const char* title;
    int16_t width;
};
// Entries follow the Column enum, from kTitleColumn first to kPathColumn last, and OnSetup adds
// them in this order; every GetCell call that takes a Column value relies on that match.
constexpr ColumnSpec kColumns[] = {
    {"ColTitle", "AvailableOverrides", 100},
    {"ColOwner", "Provider", 100},
    {"ColActive", "Enabled", 60},
    {"ColControl", "PathManagedAs", 150},
    {"ColRelativeGlobalPath", "RelativePath", 200},
    {"ColCustomPath", "FullPath", 400},
};

}  // namespace

CPathManagerDialog::CPathManagerDialog() {
    SetSavedSettingsCategory(DialogTexts::SettingsCategory("/PathManagerDialog"));
}

void CPathManagerDialog::BuildEventHandlers(CDialogEventHandlerTable<CPathManagerDialog>& table) {
    table[kChooseFolder].controlHandler = &ChooseFolderEvent;
    table[kList].listBrowserHandler = &ListEvent;
    // The filter field's events are taken and change nothing.
    table[kFilter] = {};
}

void CPathManagerDialog::ChooseFolderEvent(CPathManagerDialog* dialog, int32_t /*item*/, RVDialogEventArgs& /*args*/) {
    if (dialog) dialog->OnChooseFolder();
}

// Events whose details can't be read are dropped. The two data kinds go to OnListBrowserData and
// every other kind to OnListBrowserClick, which ignores all but clicks.
void CPathManagerDialog::ListEvent(CPathManagerDialog* dialog, int32_t /*item*/, RVListBrowserEventArgs& args) {
    int32_t kind = 0;
    int32_t row = -1;
    int32_t column = -1;
    if (!dialog || !args.GetEventInfo(kind, row, column)) return;
    if (kind == RVListEvent::kEditChoicesWanted || kind == RVListEvent::kCellValueChanged)
        dialog->OnListBrowserData(kind, row, column);
    else
        dialog->OnListBrowserClick(kind, row, column);
}

bool CPathManagerDialog::CreateDialogLayout() {
    if (!CreateDialog(Text("menu_title"), DialogTexts::Ok(), DialogTexts::Cancel(), true, true, true)) return false;
    // The controls are created in a chain, so the first one that fails stops the rest and the
    // layout is reported as failed.
    const bool made = m_enable.Create(this, Text("EnableOverrides")) &&
                      m_projectGroup.Create(this, Text("DefaultProjectPath"), true) &&
                      m_pathField.Create(this, m_manager.GlobalPath, 120, 1) &&
                      m_chooseFolder.Create(this, Text("ChooseFolder")) && m_list.Create(this, 150, 30) &&
                      m_filter.Create(this, Text("Filter"), 50);
    if (!made) return false;
    // The enable box is on top and the project group below it. The group holds the choose button
    // with the path field to its right, and the list and the filter follow below.
    SetFirstLayoutItem(kEnable);
    SetBelowItem(kEnable, kProjectGroup);
    SetFirstGroupItem(kProjectGroup, kChooseFolder);
    SetRightItem(kChooseFolder, kPathField);
    SetBelowItem(kProjectGroup, kList);
    SetBelowItem(kList, kFilter);
    m_enable.SetEdgeBinding(true, true, true, true);
    m_list.SetEdgeBinding(true, true, true, true);
    m_projectGroup.SetEdgeBinding(true, true, true, false);
    m_pathField.SetEdgeBinding(true, true, true, false);
    return true;
}

void CPathManagerDialog::OnDefineDataExchange() {
    // The check box is bound to the manager's IsActive and the path field to its GlobalPath, the
    // same fields that OnDefaultButton and OnChooseFolder write.
    AddCheckBinding(kEnable, &m_manager.IsActive);
    AddTextBinding(kPathField, &m_manager.GlobalPath);
    AddTextBinding(kFilter, &m_filterText);
}

void CPathManagerDialog::OnSetup() {
    RVDialog::OnSetup();
    // The global folder comes from the folder chooser only.
    m_pathField.Enable(false);
    m_filter.Show(false);
    m_enable.SetState(m_manager.IsActive);

    m_list.EnableSingleLineSelection(false);
    m_list.EnableSorting(false);
    m_list.EnableEditOfSelection(true);
    // These two image indices are the values the active column's cells hold; ColourRow and both
    // list handlers compare against m_yesImage.
    m_noImage = m_list.AddImage(kNoImage);
    m_yesImage = m_list.AddImage(kYesImage);
    for (const ColumnSpec& spec : kColumns) m_list.AddColumn(Text(spec.title), spec.key, spec.width);
    ListBrowserColumn active = m_list.GetColumn(kActiveColumn);
    active.AddChoice("no", m_noImage);
    active.AddChoice("yes", m_yesImage);

    // The names are in PathManagedAs order, so a name's index is its mode; ModeOfName and
    // m_modeNames[mode] both rely on this.
    m_modeNames = {Text("PMS_Custom"), Text("PMS_ProjectDefault"), Text("PMS_Relative")};
    // Rows are added in node order, which is what lets row i stand for node i in every handler
    // below.
    for (const PathManagerNode& node : m_manager.Nodes) AddNodeRow(node);
}

void CPathManagerDialog::AddNodeRow(const PathManagerNode& node) {
    const int32_t row = m_list.AddRow(node.Name, 0);
    if (row < 0) return;
    m_list.GetCell(row, kTitleColumn).SetText(node.Name);
    m_list.GetCell(row, kOwnerColumn).SetText(node.Owner);
    m_list.GetCell(row, kActiveColumn).SetIndexValue(node.Enabled ? m_yesImage : m_noImage);
    m_list.GetCell(row, kRelativeColumn).SetText(node.RelativePath);
    m_list.GetCell(row, kPathColumn).SetText(node.CustomPath);
    // A mode the names do not cover shows as the custom one.
    const int32_t mode = IsKnownPathMode(node.Mode) ? node.Mode : PMS_Custom;
    m_list.GetCell(row, kModeColumn).SetText(m_modeNames[static_cast<size_t>(mode)]);
    m_list.GetCell(row, kModeColumn).SetEditMode(RVListCellEdit::kChoiceList);
    RefreshRow(row);
    ColourRow(row);
}

void CPathManagerDialog::OnUpdateUI() {
    RVDialog::OnUpdateUI();
    // This repeats what OnSetup does, after the base update, so the field stays read-only
    // throughout.
    m_pathField.Enable(false);
}

int32_t CPathManagerDialog::ModeOfName(const TXString& text) const {
    for (size_t i = 0; i < m_modeNames.size(); ++i)
        if (m_modeNames[i].EqualNoCase(text)) return static_cast<int32_t>(i);
    return -1;
}

void CPathManagerDialog::RefreshRow(int32_t row) {
    // Rows without a node are left alone. The mode below is the one the mode cell's text names,
    // not node.Mode.
    if (row < 0 || static_cast<size_t>(row) >= m_manager.Nodes.size()) return;
    const PathManagerNode& node = m_manager.Nodes[static_cast<size_t>(row)];
    const TXString& global = m_manager.GlobalPath;
    ListBrowserCell relative = m_list.GetCell(row, kRelativeColumn);
    ListBrowserCell path = m_list.GetCell(row, kPathColumn);
    switch (ModeOfName(m_list.GetCell(row, kModeColumn).GetText())) {
        // Only the full path can be typed in; the relative cell is emptied and locked.
        case PMS_Custom:
            path.SetEditMode(RVListCellEdit::kText);
            relative.SetEditMode(RVListCellEdit::kNone);
            relative.SetText({});
            break;
        // The full path mirrors the global folder and neither cell can be edited.
        case PMS_ProjectDefault:
            path.SetEditMode(RVListCellEdit::kNone);
            relative.SetEditMode(RVListCellEdit::kNone);
            path.SetText(global);
            relative.SetText({});
            break;
        case PMS_Relative: {
            path.SetEditMode(RVListCellEdit::kNone);
            relative.SetEditMode(RVListCellEdit::kText);
            const TXString shown = relative.GetText();
            // If either the shown relative text or the global folder is empty, the two are simply
            // joined, so "/proj" with an empty relative text shows "/proj". Otherwise the node
            // computes the path, giving "/proj/img" for "img" when the node's mode is relative.
            path.SetText(shown.IsEmpty() || global.IsEmpty() ? global + shown : node.GetEffectivePath(global));
            break;
        }
        // A text that names no mode changes neither cell.
        default:
            break;
    }
}

void CPathManagerDialog::ColourRow(int32_t row) {
    const bool active = m_list.GetCell(row, kActiveColumn).GetIndexValue() == m_yesImage;
    const int64_t colour = TextColour(active ? WhiteColor() : GreyColor());
    for (int32_t column = kTitleColumn; column <= kPathColumn; ++column)
        m_list.GetCell(row, column).SetOption(RVListCellOption::kTextColor, colour);
}

void CPathManagerDialog::OnChooseFolder() {
    RVFC::RVCOMPtr<FolderChooserInterface> chooser(FolderChooserInterface::kID);
    if (!chooser) return;
    chooser->SetTitle(Text("DefaultProjectPath"));
    // A nonzero result from the chooser returns with nothing changed, and so does any failure to
    // read the chosen folder.
    if (chooser->Run() != 0) return;
    RVFC::RVCOMPtr<FolderInterface> folder(FolderInterface::kID);
    TXString path;
    if (!folder || chooser->GetChosenFolder(folder.get()) != 0 || folder->GetFullPath(path) != 0) return;
    m_pathField.SetText(path);
    m_manager.GlobalPath = path;
    // Every row is refreshed so that project-default and relative rows show the new folder;
    // RefreshRow skips rows that have no node.
    for (int32_t row = 0; row < m_list.GetRowCount(); ++row) RefreshRow(row);
}

std::vector<int32_t> CPathManagerDialog::SelectedRows() const {
    std::vector<uint64_t> rows;
    m_list.GetSelectedRows(rows);
    std::vector<int32_t> out;
    // Rows past the last node are dropped before the narrowing cast.
    for (const uint64_t row : rows)
        if (row < m_manager.Nodes.size()) out.push_back(static_cast<int32_t>(row));
    return out;
}

std::vector<int32_t> CPathManagerDialog::EditedRows(int32_t row, int32_t column) const {
    // Example: the full path of row 2 is edited while rows 1, 2 and 4 are selected, with rows 1
    // and 2 custom and row 4 project-default, so its path is locked. The edit goes to rows 1 and
    // 2. If row 2 were not selected, it would go to row 2 only.
    const int32_t mode = m_list.GetCell(row, column).GetEditMode();
    std::vector<int32_t> out;
    for (const int32_t selected : SelectedRows())
        if (m_list.GetCell(selected, column).GetEditMode() == mode) out.push_back(selected);
    if (std::find(out.begin(), out.end(), row) == out.end()) out = {row};
    return out;
}

void CPathManagerDialog::OnListBrowserClick(int32_t kind, int32_t row, int32_t column) {
    // Only cell clicks and kRowEvent4 events on an existing row are handled.
    if ((kind != RVListEvent::kCellClicked && kind != RVListEvent::kRowEvent4) || row < 0) return;
    if (column == kActiveColumn) {
        // The clicked row's state is copied into the node of every selected row, and each of those
        // rows is recoloured.
        const int32_t state = m_list.GetCell(row, kActiveColumn).GetIndexValue();
        for (const int32_t selected : SelectedRows()) {
            m_manager.Nodes[static_cast<size_t>(selected)].Enabled = state == m_yesImage;
            ColourRow(selected);
        }
    } else if (column == kModeColumn) {
        // The selected rows are rebuilt from the text of their mode cells.
        for (const int32_t selected : SelectedRows()) RefreshRow(selected);
    }
}

void CPathManagerDialog::OnListBrowserData(int32_t kind, int32_t row, int32_t column) {
    if (row < 0 || column < 0 || static_cast<size_t>(row) >= m_manager.Nodes.size()) return;
    // The mode cell is offered the three names, each with its mode as value. The current mode is
    // preselected, or -1 is passed when the cell's text names none.
    if (kind == RVListEvent::kEditChoicesWanted) {
        if (column != kModeColumn) return;
        std::vector<RVListEditValue> choices;
        for (size_t i = 0; i < m_modeNames.size(); ++i) choices.push_back({m_modeNames[i], static_cast<int32_t>(i)});
        m_list.SetEditChoices(choices, ModeOfName(m_list.GetCell(row, column).GetText()));
        return;
    }
    RVListEditValue value;
    if (kind != RVListEvent::kCellValueChanged || !m_list.GetEditedValue(value)) return;
    // The new value goes to every row that EditedRows picks, not only the edited one, and each of
    // those rows is rebuilt afterwards.
    for (const int32_t edited : EditedRows(row, column)) {
        PathManagerNode& node = m_manager.Nodes[static_cast<size_t>(edited)];
        ListBrowserCell cell = m_list.GetCell(edited, column);
        switch (column) {
            case kPathColumn:
                node.CustomPath = value.text;
                cell.SetText(value.text);
                break;
            case kRelativeColumn:
                node.RelativePath = value.text;
                cell.SetText(value.text);
                break;
            case kActiveColumn:
                node.Enabled = value.value == m_yesImage;
                cell.SetIndexValue(value.value);
                break;
            case kModeColumn: {
                // A name that is none of the three keeps the node's mode.
                int32_t mode = ModeOfName(value.text);
                // A text that matches no name falls back to the numeric value, so value 2 with
                // unknown text gives the relative mode. A value outside 0 to 2 leaves the node and
                // the cell unchanged, but the row is still refreshed.
                if (mode < 0 && IsKnownPathMode(value.value)) mode = value.value;
                if (mode < 0) break;
                node.Mode = mode;
                cell.SetText(m_modeNames[static_cast<size_t>(mode)]);
                break;
            }
            default:
                break;
        }
        RefreshRow(edited);
    }
}

void CPathManagerDialog::OnDefaultButton() {
    // The manager takes the check box's state, is saved to the document, and is then applied to
    // the user's saved settings. The resulting plan is kept for GetApplied.
    RVDialog::OnDefaultButton();
    m_manager.IsActive = m_enable.GetState();
    m_manager.Save();
    m_applied = m_manager.ApplyToHost();
    if (!m_applied.refused.empty()) {
        TXString names;
        // Each folder the host refused becomes one line, name: "path", in a single error alert.
        for (const PathWrite& refused : m_applied.refused) names += refused.name + ": \"" + refused.path + "\"\n";
        gSDK->ShowErrorAlert(Text("Alert_FoldersRefused"), names);
    }
}

}  // namespace RVFC::RVUI
