/*
 * Lists the operating areas of one object and lets the user toggle each area's active flag and
 * add, edit, duplicate or remove areas. OnSetup reads the areas into m_areas, every change is made
 * to that vector, and FillList redraws all rows from it afterwards. Editing goes through
 * CMEPSettingsDialog_NewOperatingArea by way of EditArea. Only OnDefaultButton calls
 * WriteOperatingAreas, so the object itself is not written before OK.
 */
#include "dialogs/settings/CMEPSettingsDialog_ManageOA.h"

#include <vector>

#include "dialogs/settings/CMEPSettingsDialog_NewOperatingArea.h"
#include "rvfc/SDKLayer.h"
#include "ui/dialogs/ControlHandlers.h"
#include "ui/dialogs/DefinitionTable.h"
#include "ui/dialogs/DialogLayout.h"
#include "ui/dialogs/DialogTexts.h"
#include "ui/dialogs/ListColumns.h"

namespace RVFC::RVUI {

using namespace Norvaskel;

namespace {

using Norvaskel::DialogTexts::Global;

// Unknown shape values show as empty text.
TXString ShapeText(int32_t shape) {
    switch (shape) {
        case OperatingAreaShape::kNone:
            return DialogTexts::Settings("OperatingArea_Type_None");
        case OperatingAreaShape::kCircle:
            return DialogTexts::Settings("OperatingArea_Type_Circle");
        case OperatingAreaShape::kSector:
            return DialogTexts::Settings("OperatingArea_Type_Sector");
        case OperatingAreaShape::kDiamond:
            return DialogTexts::Settings("OperatingArea_Type_Diamond");
        default:
            return {};
    }
}

// Runs the area dialog on `area`; true, with the edited area, after OK.
bool EditArea(OperatingArea& area) {
    // The dialog starts from a copy of area; on any result other than 1 the caller's area is left
    // as it was.
    CMEPSettingsDialog_NewOperatingArea dialog(area);
    if (dialog.RunDialog({}) != 1) return false;
    area = dialog.GetOperatingArea();
    return true;
}

}  // namespace

CMEPSettingsDialog_ManageOA::CMEPSettingsDialog_ManageOA(RVHandle object) : m_object(object) {
    SetSavedSettingsKey(DialogTexts::SettingsCategory("/MEPSettings"), "ManageOperatingAreas");
}

void CMEPSettingsDialog_ManageOA::BuildEventHandlers(CDialogEventHandlerTable<CMEPSettingsDialog_ManageOA>& table) {
    // List events go to OnListEvent; the four buttons share OnButton.
    table[kList].listBrowserHandler = [](CMEPSettingsDialog_ManageOA* dialog, int32_t, RVListBrowserEventArgs& args) {
        dialog->OnListEvent(args);
    };
    for (const int32_t button : {kAdd, kEdit, kDuplicate, kRemove})
        CallOnControl<&CMEPSettingsDialog_ManageOA::OnButton>(table, button);
}

bool CMEPSettingsDialog_ManageOA::CreateDialogLayout() {
    // A null object makes the layout fail before any control is made.
    if (!m_object) return false;
    if (!CreateOkCancelDialog(*this, DialogTexts::Settings("OperatingArea_Manage"), true, false)) return false;
    LayoutTable rows{{.control = &m_list, .place = First(), .width = 120, .height = 10}};
    AddStackedDefinitionButtons(rows, RightOf(m_list),
                                {{&m_add, DefinitionAction::kAdd},
                                 {&m_edit, DefinitionAction::kEdit},
                                 {&m_duplicate, DefinitionAction::kDuplicate},
                                 {&m_remove, DefinitionAction::kRemove}},
                                std::nullopt);
    return BuildLayout(*this, rows);
}

void CMEPSettingsDialog_ManageOA::OnSetup() {
    RVDialog::OnSetup();
    const TickImages images = SetUpTickList(m_list);
    m_noImage = images.off;
    m_yesImage = images.on;
    // Row i shows area i: the list keeps the program's order.
    m_list.EnableSorting(false);
    m_list.EnableSingleLineSelection(true);
    m_list.AddPlainColumn("#", 50);
    const auto column = [&](const char* key, int16_t width) {
        const TXString title = Global(key);
        m_list.AddColumn(title, title, width);
    };
    column("param_Active", 50);
    MakeTickColumn(m_list, kActiveColumn, images, "no", "yes");
    column("param_Name", 150);
    column("param_Type", 150);
    column("param_Class", 150);
    column("param_Radius", 75);
    column("param_Angle", 75);
    column("param_Direction", 75);
    // The list is filled only when reading succeeds.
    if (ReadOperatingAreas(m_object, m_areas)) FillList();
}

void CMEPSettingsDialog_ManageOA::FillList() {
    m_list.DeleteAllRows();
    HostSDK* sdk = gSDK;
    for (size_t i = 0; i < m_areas.size(); ++i) {
        const OperatingArea& area = m_areas[i];
        // Shown numbers are 1-based while the row data is the 0-based index, so area 0 appears as
        // 1.
        const TXString number = TXString::FromInteger(static_cast<int64_t>(i) + 1);
        const int32_t row = m_list.AddRow(number, static_cast<int64_t>(i));
        if (row < 0) continue;
        m_list.GetCell(row, 0).SetText(number);
        m_list.GetCell(row, kActiveColumn).SetIndexValue(area.Active ? m_yesImage : m_noImage);
        m_list.GetCell(row, 2).SetText(area.Name);
        m_list.GetCell(row, 3).SetText(ShapeText(area.Shape));
        m_list.GetCell(row, 4).SetText(area.ClassName);
        // Radius and angles are turned into text by the SDK's own length and angle formatting.
        m_list.GetCell(row, 5).SetText(sdk->LengthToText(area.Radius));
        m_list.GetCell(row, 6).SetText(sdk->AngleToText(area.Angle));
        m_list.GetCell(row, 7).SetText(sdk->AngleToText(area.Direction));
    }
}

int32_t CMEPSettingsDialog_ManageOA::SelectedArea() const {
    std::vector<uint64_t> rows;
    m_list.GetSelectedRows(rows);
    // With several rows selected the last one counts; no selection, or a row past the end of
    // m_areas, gives -1.
    if (rows.empty() || rows.back() >= m_areas.size()) return -1;
    return static_cast<int32_t>(rows.back());
}

void CMEPSettingsDialog_ManageOA::OnListEvent(RVListBrowserEventArgs& args) {
    int32_t kind = 0;
    int32_t row = -1;
    int32_t column = -1;
    if (!args.GetEventInfo(kind, row, column)) return;
    // Other list events return before any rebuild.
    if (kind != RVListEvent::kCellClicked && kind != RVListEvent::kRowEvent4 && kind != RVListEvent::kRowEvent7 &&
        kind != RVListEvent::kRowEvent8)
        return;
    // A click in the Active column flips that area's flag in m_areas, and the rebuild shows the
    // new tick.
    if (column == kActiveColumn && row >= 0 && static_cast<size_t>(row) < m_areas.size())
        m_areas[static_cast<size_t>(row)].Active = !m_areas[static_cast<size_t>(row)].Active;
    FillList();
    // The rebuild deletes all rows, so the clicked row is selected again.
    if (row >= 0) m_list.SelectRow(row, true);
}

void CMEPSettingsDialog_ManageOA::OnButton(int32_t itemId) {
    if (itemId == kAdd) {
        OperatingArea area;
        // Add needs no selection and starts from a default-constructed area; cancelling adds
        // nothing.
        if (EditArea(area)) m_areas.push_back(area);
    } else {
        const int32_t selected = SelectedArea();
        if (selected < 0) return;
        const auto at = static_cast<size_t>(selected);
        // Works on a copy so a cancelled edit leaves the stored area untouched.
        OperatingArea area = m_areas[at];
        switch (itemId) {
            case kEdit:
                if (EditArea(area)) m_areas[at] = area;
                break;
            case kDuplicate:
                // Duplicate appends the edited copy at the end and keeps the original.
                if (EditArea(area)) m_areas.push_back(area);
                break;
            case kRemove:
                // Remove erases at once, without asking.
                m_areas.erase(m_areas.begin() + selected);
                break;
            default:
                // Unknown item IDs return before the rebuild.
                return;
        }
    }
    FillList();
}

void CMEPSettingsDialog_ManageOA::OnUpdateUI() {
    RVDialog::OnUpdateUI();
    // Edit, Duplicate and Remove need exactly one selected row.
    const bool one = !m_areas.empty() && m_list.GetSelectedCount() == 1;
    for (RVControl* button :
         {static_cast<RVControl*>(&m_edit), static_cast<RVControl*>(&m_duplicate), static_cast<RVControl*>(&m_remove)})
        button->Enable(one);
}

void CMEPSettingsDialog_ManageOA::OnDefaultButton() {
    // The whole vector, toggles and edits included, is written back before the base handler runs.
    WriteOperatingAreas(m_object, m_areas);
    RVDialog::OnDefaultButton();
}

}  // namespace RVFC::RVUI
