/*
 * Implements the panel manager, a dialog with a power tab and a data tab. Each tab lists the
 * family's panels, the circuits of the chosen panel and their totals. OnSetup records the panels,
 * the electrical systems storage and each circuit's settings format for undo, brings the panel
 * loads up to date, reads the panels and all circuits, and fills the lists. m_tabCircuits holds
 * the circuits of each tab's rows in row order, and Reassign and Renumber both rely on that. After
 * each drag or Re-assign, the circuits are read again and the tab is refilled.
 */
#include "electrical/panels/COEPDialog.h"

#include <algorithm>
#include <unordered_map>

#include "core/records/ElectricalDeviceTypes.h"
#include "electrical/panels/COEP_Assign.h"
#include "model/circuits/CircuitOrder.h"
#include "model/connectors/ConnectorParams.h"
#include "rvfc/RVCOMPtr.h"
#include "rvfc/RVClass.h"
#include "rvfc/RVParametricObj.h"
#include "rvfc/SDKLayer.h"
#include "sdk/SDKListJustify.h"
#include "sdk/SDKUndo.h"
#include "settings/ElectricalSettings.h"
#include "settings/Families.h"
#include "settings/FamilyTypeSettings.h"
#include "settings/FamilyTypes.h"
#include "settings/MEPSystems.h"
#include "systems/IElectricalSystemSupport.h"
#include "systems/IMEPSystemSupport.h"
#include "ui/dialogs/DialogTexts.h"

namespace Norvaskel {

using RerureVidez::Objects::IElectricalSystemSupport;
using RerureVidez::Objects::IMEPSystemSupport;
using RVFC::RVUI::CDialogEventHandlerTable;
using RVFC::RVUI::RVDialogEventArgs;
using RVFC::RVUI::RVListBrowserEventArgs;

namespace {

// Item 0 of each panel list; choosing it lists the circuits that are on no panel.
constexpr const char* kUnassigned = "<<UNASSIGNED>";
// The circuit family of each tab, power 0 and data 1, matching the families OnSetup passes to
// GetPanels.
constexpr int32_t kFamilyOfTab[] = {0, 1};
// Column of the first phase load on the power tab, counted from 0.
constexpr int32_t kFirstPhaseColumn = 3;
// The host's list setting that right-justifies a column.
constexpr int32_t kColumnJustification = 1038;
constexpr int64_t kRightJustified = 2;

using DialogTexts::Global;

// Writes the load as plain text, followed by the VA unit.
TXString LoadText(double value) {
    TXString text;
    gSDK->NumberToText(RVNumberFormat::kPlain, 0, 0, value, text);
    return text + " VA";
}

// A phase load in its column, right-justified like the column's title.
void SetLoadCell(RVFC::RVUI::RVListBrowserCtrl& list, int32_t row, int32_t phase, double value) {
    // Phase 0 goes in column 3 and phase 2 in column 5, on the circuit list and the power totals
    // list alike.
    RVFC::RVUI::ListBrowserCell cell = list.GetCell(row, kFirstPhaseColumn + phase);
    cell.SetText(LoadText(value));
    cell.SetJustification(RVListJustify::kRight);
}

// The "#" text of a circuit: the family type's prefix and separator, then
// the circuit's number.
TXString CircuitLabel(const ElectricalFamilyTypeSettings& settings, int32_t number) {
    return settings.CircuitPrefix + settings.CircuitSeparator + TXString::FromInteger(number);
}

// The circuit's member connectors: each connector of the circuit once, read
// directly rather than through its device's wrapper, which would look the
// circuit up again for every row.
std::vector<RVHandle> CircuitConnectors(const MEPSystemRecord& circuit) {
    RVFC::RVCOMPtr<IMEPSystemSupport> support(IMEPSystemSupport::kID);
    // No support or an invalid circuit gives no connectors, so that circuit's loads read as zero.
    if (!support || !circuit.IsValid()) return {};
    int32_t discipline = ToCode(Discipline::kElectrical);
    return support->GetSystemMembers(discipline, circuit);
}

// True when one of the circuit's objects is a panel: that circuit feeds it.
bool FeedsPanel(const MEPSystemRecord& circuit) {
    RVFC::RVCOMPtr<IMEPSystemSupport> support(IMEPSystemSupport::kID);
    if (!support || !circuit.IsValid()) return false;
    int32_t discipline = ToCode(Discipline::kElectrical);
    // Stops at the first panel found.
    for (const RVHandle object : support->GetSystemObjects(discipline, circuit)) {
        if (IsPanelType(GetElectricalDeviceType(object))) return true;
    }
    return false;
}

}  // namespace

// The dialog's run is one undo step under this name; its saved settings go under the OEP category.
COEPDialog::COEPDialog() : EntryDialog(RVUndoEvent::kCommand, "Manage electrical panels") {
    SetSavedSettingsCategory(DialogTexts::SettingsCategory("/OEP"));
}

// Maps a control of the data tab to kData. Every other id falls to kPower, including the power
// controls and the shared Rebalance button.
COEPDialog::Tab COEPDialog::TabOf(int32_t itemId) {
    switch (itemId) {
        case kDataPanels:
        case kDataCircuits:
        case kDataTotals:
        case kDataReassign:
            return kData;
        default:
            return kPower;
    }
}

// Each handler finds its tab through TabOf, so one lambda serves the matching control on both
// tabs.
void COEPDialog::BuildEventHandlers(CDialogEventHandlerTable<COEPDialog>& table) {
    for (const int32_t list : {kPowerPanels, kDataPanels})
        table[list].controlHandler = [](COEPDialog* dialog, int32_t itemId, RVDialogEventArgs&) {
            dialog->FillCircuitLists(TabOf(itemId));
        };
    for (const int32_t list : {kPowerCircuits, kDataCircuits})
        table[list].listBrowserHandler = [](COEPDialog* dialog, int32_t itemId, RVListBrowserEventArgs& args) {
            dialog->OnCircuitListEvent(TabOf(itemId), args);
        };
    for (const int32_t button : {kPowerReassign, kDataReassign})
        table[button].controlHandler = [](COEPDialog* dialog, int32_t itemId, RVDialogEventArgs&) {
            dialog->Reassign(TabOf(itemId));
        };
    // "Rebalance circuits" has no action of its own.
    table[kRebalance].controlHandler = [](COEPDialog*, int32_t, RVDialogEventArgs&) {};
}

// Returns false at the first control that cannot be created. Each tab puts its panel list on the
// left, the circuits to its right, and the totals and the Re-assign button below them. The single
// Rebalance button sits beside the power tab's Re-assign.
bool COEPDialog::CreateDialogLayout() {
    if (!CreateDialog(TXString::LoadLocalized("OEP", "menu_title"), DialogTexts::Ok(), DialogTexts::Cancel(), true,
                      true, true))
        return false;
    SetDefaultButtonHelpText(DialogTexts::OkHelp());
    SetCancelButtonHelpText(DialogTexts::CancelHelp());
    if (!m_tabs.Create(this)) return false;
    PlaceFirst(m_tabs);
    m_tabs.SetEdgeBinding(true, true, true, true);
    for (const Tab tab : {kPower, kData}) {
        TabControls& c = Controls(tab);
        const char* title = tab == kPower ? "ElectricalFamily_Power" : "ElectricalFamily_Data";
        if (!c.pane.Create(this, Global(title), true) || !c.panels.Create(this, 30, 30) ||
            !c.circuits.Create(this, 120, 20) || !c.totals.Create(this, 120, 6) ||
            !c.reassign.Create(this, "Re-assign circuits"))
            return false;
        m_tabs.AddPane(c.pane);
        c.pane.PlaceFirst(c.panels);
        PlaceRight(c.panels, c.circuits, 0, 0);
        PlaceBelow(c.circuits, c.totals, 0, 0);
        PlaceBelow(c.totals, c.reassign, 0, 0);
        c.pane.SetEdgeBinding(true, true, true, true);
        c.panels.SetEdgeBinding(true, false, true, true);
        c.circuits.SetEdgeBinding(true, true, true, true);
        c.totals.SetEdgeBinding(true, true, false, true);
        c.reassign.SetEdgeBinding(true, false, false, true);
    }
    if (!m_rebalance.Create(this, "Rebalance circuits")) return false;
    PlaceRight(m_power.reassign, m_rebalance, 0, 0);
    m_rebalance.SetEdgeBinding(true, false, false, true);
    return true;
}

// On the power tab both lists have the phase columns at 3 to 5. In the circuits list they follow
// #, Name and FamilyType; in the totals they follow #, a blank Name and Totals. The data circuits
// have Family at column 3, and the data totals have only #.
void COEPDialog::CreateColumns() {
    ElectricalSettings settings;
    settings.Load();
    const TXString phase = Global("param_ApparentLoad_Phase") + " ";
    const TXString phases[] = {phase + settings.PhaseLabels.PhaseLabel_L1, phase + settings.PhaseLabels.PhaseLabel_L2,
                               phase + settings.PhaseLabels.PhaseLabel_L3};
    const auto addPhases = [&](RVFC::RVUI::RVListBrowserCtrl& list) {
        for (int32_t k = 0; k < 3; ++k) {
            // The keys run from Phase1 to Phase3.
            const TXString key = TXString("Phase") + TXString::FromInteger(k + 1);
            const int32_t column = list.AddColumn(phases[k], key, 150);
            list.GetColumn(column).SetOption(kColumnJustification, kRightJustified);
        }
    };
    for (const Tab tab : {kPower, kData}) {
        RVFC::RVUI::RVListBrowserCtrl& circuits = Controls(tab).circuits;
        circuits.AddColumn("#", "Order", 50);
        circuits.AddColumn(Global("param_Name"), "Name", 150);
        circuits.AddColumn(Global("param_FamilyType"), "FamilyType", 150);
        if (tab == kPower)
            addPhases(circuits);
        else
            circuits.AddColumn(Global("param_Family"), "Family", 150);
        // The rows are dragged by their "#" cells.
        circuits.GetColumn(0).SetColumnKind(RVListColumnKind::kDragHandle);
        circuits.EnableDragAndDrop(true);
        // Sorting stays off because row r must stay the tab's circuit r for Reassign and Renumber.
        circuits.EnableSorting(false);
        RVFC::RVUI::RVListBrowserCtrl& totals = Controls(tab).totals;
        totals.AddColumn("#", "Order", 50);
        if (tab == kPower) {
            totals.AddColumn({}, "Name", 150);
            totals.AddColumn("Totals", "Type", 150);
            addPhases(totals);
        }
        totals.EnableSorting(false);
        // The totals are for reading only.
        totals.Enable(false);
    }
}

void COEPDialog::RecordForUndo() {
    // Before the load update, so that Cancel gives every panel back its
    // loads as they were.
    for (RVHandle panel : CollectPanelObjects()) m_undoScope.RecordBeforeModify(panel);
    // The electrical systems storage is recorded too, when there is one.
    if (const RVHandle storage = GetSystemsStorage(Discipline::kElectrical)) m_undoScope.RecordBeforeModify(storage);
}

void COEPDialog::OnSetup() {
    RVUndoDialog::OnSetup();
    CreateColumns();
    RecordForUndo();
    UpdateAllPanelLoads();
    // These family numbers match kFamilyOfTab.
    m_panels[kPower] = GetPanels(0);
    m_panels[kData] = GetPanels(1);
    ReloadCircuits();
    // Each circuit's settings format is recorded for undo once the circuits have been read.
    for (const MEPSystemRecord& circuit : m_allCircuits)
        if (const RVHandle format = GetSystemSettingsFormat(Discipline::kElectrical, circuit))
            m_undoScope.RecordBeforeModify(format);
    FillPanelLists();
    FillCircuitLists(kPower);
    FillCircuitLists(kData);
}

void COEPDialog::FillPanelLists() {
    for (const Tab tab : {kPower, kData}) {
        RVFC::RVUI::RVListBoxCtrl& list = Controls(tab).panels;
        list.DeleteAllItems();
        // List item i+1 is panel i of m_panels; ChosenPanel reads the selection back the same way.
        list.AddItem(kUnassigned);
        for (const PanelInfo& panel : m_panels[tab]) list.AddItem(panel.PanelName);
    }
}

void COEPDialog::ReloadCircuits() {
    m_allCircuits = GetSystems(Discipline::kElectrical);
    // Same order as the circuit diagram's branches: panel position, then number.
    std::stable_sort(
        m_allCircuits.begin(), m_allCircuits.end(), [](const MEPSystemRecord& a, const MEPSystemRecord& b) {
            return a.PanelPosition != b.PanelPosition ? a.PanelPosition < b.PanelPosition : a.Number < b.Number;
        });
}

bool COEPDialog::ChosenPanel(Tab tab, int32_t& panelID) const {
    const int32_t entry = Controls(tab).panels.GetSelectedIndex();
    // No selection, or an index past the last panel, chooses nothing. Example with panels A (ID 5)
    // and B (ID -1): item 0 gives -1 and true, item 1 gives 5 and true, and item 2 gives -1 but
    // false.
    if (entry < 0 || static_cast<size_t>(entry) > m_panels[tab].size()) return false;
    panelID = entry == 0 ? -1 : m_panels[tab][static_cast<size_t>(entry) - 1].PanelID;
    // An unnumbered panel feeds no circuit: it must not list those on none.
    return entry == 0 || panelID != -1;
}

void COEPDialog::FillCircuitLists(Tab tab) {
    TabControls& c = Controls(tab);
    c.circuits.DeleteAllRows();
    c.totals.DeleteAllRows();
    m_tabCircuits[tab].clear();
    int32_t panelID = -1;
    // Both lists stay empty when there is no circuit at all or no usable choice.
    if (m_allCircuits.empty() || !ChosenPanel(tab, panelID)) return;
    // The panel's circuits in the all-circuits order, through the panel
    // look-ups rather than a walk over every circuit.
    std::array<double, 3> totals{};
    for (const MEPSystemRecord& circuit : GetCircuitsOfPanel(panelID)) {
        // The circuits from GetCircuitsOfPanel are filtered here to the tab's family.
        if (circuit.Family != kFamilyOfTab[tab]) continue;
        m_tabCircuits[tab].push_back(circuit);
        AddCircuitRow(tab, circuit, totals);
    }
    // The unassigned entry gets no totals row.
    if (panelID != -1) AddTotalsRow(tab, m_tabCircuits[tab].size(), totals);
}

void COEPDialog::AddCircuitRow(Tab tab, const MEPSystemRecord& circuit, std::array<double, 3>& totals) {
    RVFC::RVUI::RVListBrowserCtrl& list = Controls(tab).circuits;
    ElectricalFamilyTypeSettings settings;
    // The settings are read only for a circuit with a family type.
    if (circuit.FamilyType != -1) ReadElectricalFamilyTypeSettings(circuit.FamilyType, settings);
    const TXString label = CircuitLabel(settings, circuit.Number);
    // The row keeps the circuit's Id. When the row cannot be added, the circuit adds nothing to
    // the totals.
    const int32_t row = list.AddRow(label, circuit.Id);
    if (row < 0) return;
    list.GetCell(row, 0).SetText(label);
    list.GetCell(row, 1).SetText(circuit.Name);
    list.GetCell(row, 2).SetText(GetFamilyTypeName(Discipline::kElectrical, circuit.Family, circuit.FamilyType));
    // On the data tab, the Family cell is filled only for a family other than 0.
    if (tab == kData && circuit.Family != 0)
        list.GetCell(row, 3).SetText(GetFamilyName(Discipline::kElectrical, circuit.Family));
    if (circuit.IsValid()) {
        const FamilyTypeRecord type = FindFamilyType(Discipline::kElectrical, circuit.Family, circuit.FamilyType);
        RVRGBColor colour;
        // The family type's name takes the pen colour of the type's class, when the type has a
        // class and that colour can be read.
        if (const RVFC::RVObjects::RVClass typeClass(type.ClassIndex);
            type.ClassIndex != -1 && typeClass.GetPenForeColor(colour))
            list.GetCell(row, 2).SetTextColor(colour);
    }
    const bool bold = FeedsPanel(circuit);
    // A circuit that feeds a panel is bold across columns 0 to 5 on the power tab and 0 to 2 on
    // the data tab.
    const int32_t textColumns = tab == kPower ? kFirstPhaseColumn + 3 : kFirstPhaseColumn;
    if (tab == kPower) AddLoadCells(list, row, circuit, totals);
    if (bold)
        for (int32_t column = 0; column < textColumns; ++column)
            list.GetCell(row, column).SetTextStyle(RVListTextStyle::kBold);
}

void COEPDialog::AddLoadCells(RVFC::RVUI::RVListBrowserCtrl& list, int32_t row, const MEPSystemRecord& circuit,
                              std::array<double, 3>& totals) {
    std::array<double, 3> loads{};
    static constexpr std::array kPhaseLoads{ConnectorParam::kApparentLoadPhase1, ConnectorParam::kApparentLoadPhase2,
                                            ConnectorParam::kApparentLoadPhase3};
    // Each member connector's three phase loads are summed per phase, and the sums are also added
    // to the panel's totals.
    for (RVHandle member : CircuitConnectors(circuit)) {
        const RVFC::RVObjects::RVParametricObj connector(member);
        for (size_t k = 0; k < 3; ++k) loads.at(k) += connector.Get(kPhaseLoads.at(k));
    }
    for (size_t k = 0; k < 3; ++k) {
        SetLoadCell(list, row, static_cast<int32_t>(k), loads.at(k));
        totals.at(k) += loads.at(k);
    }
}

void COEPDialog::AddTotalsRow(Tab tab, size_t count, const std::array<double, 3>& totals) {
    RVFC::RVUI::RVListBrowserCtrl& list = Controls(tab).totals;
    TXString text = TXString::FromInteger(static_cast<int64_t>(count));
    const int32_t entry = Controls(tab).panels.GetSelectedIndex();
    // This is only called for a real panel, so the selected item is at least 1 and item - 1 is
    // that panel's index.
    const PanelInfo& panel = m_panels[tab][static_cast<size_t>(entry) - 1];
    // Seven circuits on a panel limited to 12 read 7/12; without a limit, or with a maximum of 0
    // or less, they read just 7.
    if (panel.LimitCircuits && panel.MaxCircuits > 0) text += TXString("/") + TXString::FromInteger(panel.MaxCircuits);
    const int32_t row = list.AddRow(text, 0);
    if (row < 0) return;
    list.GetCell(row, 0).SetText(text);
    if (tab != kPower) return;
    for (size_t k = 0; k < 3; ++k) SetLoadCell(list, row, static_cast<int32_t>(k), totals.at(k));
}

void COEPDialog::Reassign(Tab tab) {
    TabControls& c = Controls(tab);
    // Nothing happens without panels, rows or a selection.
    if (m_panels[tab].empty() || c.circuits.GetRowCount() == 0 || c.circuits.GetSelectedCount() == 0) return;
    std::vector<uint64_t> rows;
    c.circuits.GetSelectedRows(rows);
    int32_t current = -1;
    if (!ChosenPanel(tab, current)) return;
    COEP_Assign assign(m_panels[tab], current);
    // Only the dialog's result 1 goes on with the move.
    if (assign.RunDialog({}) != 1) return;
    const int32_t chosen = assign.GetPanelID();
    RVFC::RVCOMPtr<IElectricalSystemSupport> support(IElectricalSystemSupport::kID);
    if (!support) return;
    // Row r is the tab's circuit r; the walk stops at the first refusal (a
    // full panel, which shows its alert, or an invalid circuit).
    for (const uint64_t row : rows) {
        if (row >= m_tabCircuits[tab].size()) break;
        if (support->AssignCircuitToPanel(m_tabCircuits[tab][row], chosen) != IElectricalSystemSupport::kDone) break;
    }
    // Only the power tab shows loads, so only it updates them before the lists are read again.
    if (tab == kPower) UpdateAllPanelLoads();
    ReloadCircuits();
    FillCircuitLists(tab);
}

void COEPDialog::OnCircuitListEvent(Tab tab, RVListBrowserEventArgs& args) {
    int32_t kind = 0, row = -1, column = -1;
    args.GetEventInfo(kind, row, column);
    // A drag arrives as two events. kDragBegin arms the flag, and the next event, whatever its
    // kind, carries the dragged rows and the drop row, which are kept until the drop.
    if (m_drag.armed) {
        RVListDrag drag;
        if (args.GetDragDescription(drag)) {
            m_drag.rows = drag.rows;
            m_drag.beginRow = drag.beginRow;
            m_drag.dropRow = drag.dropRow;
        }
        m_drag.armed = false;
        return;
    }
    // Once the drop is complete, the new order is written and the list is read back from the
    // stored circuits.
    if (kind == RVListEvent::kDropComplete) {
        Renumber(tab);
        ReloadCircuits();
        FillCircuitLists(tab);
        return;
    }
    m_drag.armed = kind == RVListEvent::kDragBegin;
}

void COEPDialog::Renumber(Tab tab) {
    std::vector<MEPSystemRecord>& circuits = m_tabCircuits[tab];
    if (circuits.empty()) return;
    // order[place] is the index in m_tabCircuits of the circuit that now stands at place. If order
    // came back as 2, 0, 1, circuit 2 takes position 1, circuit 0 position 2 and circuit 1
    // position 3.
    const std::vector<size_t> order = OrderAfterDrag(circuits.size(), m_drag.rows, m_drag.beginRow, m_drag.dropRow);
    // Every row takes its place in the new order: a row that kept the
    // position "none" (-1) would otherwise jump to the top.
    for (size_t place = 0; place < order.size(); ++place) {
        // The stored record takes the position, so that nothing else of it
        // goes back to what the list read.
        MEPSystemRecord stored;
        if (!FindSystemById(Discipline::kElectrical, circuits[order[place]].Id, stored)) continue;
        const auto position = static_cast<int32_t>(place) + 1;
        // A circuit already at its place is not written again, and one the store cannot find is
        // skipped.
        if (stored.PanelPosition == position) continue;
        stored.PanelPosition = position;
        UpdateSystem(Discipline::kElectrical, stored);
    }
    // The drag is forgotten, so the next one starts from nothing.
    m_drag = {};
}

void COEPDialog::OnUpdateUI() {
    RVUndoDialog::OnUpdateUI();
    for (const Tab tab : {kPower, kData}) {
        TabControls& c = Controls(tab);
        // Re-assign needs a selected row and at least one panel besides the unassigned entry.
        c.reassign.Enable(c.circuits.GetSelectedCount() > 0 && c.panels.GetItemCount() > 1);
    }
    // Rebalance is enabled for any power panel choice except the unassigned entry.
    m_rebalance.Enable(m_power.panels.GetSelectedIndex() != 0);
}

}  // namespace Norvaskel
