#pragma once
// The panel manager: the power and the data panels of the document on two
// tabs; for the panel chosen in a tab's list (or for the circuits on no
// panel) the circuits with their loads per phase and a totals row. The user
// moves the selected circuits to another panel (COEP_Assign) and reorders a
// panel's circuits by dragging them, which renumbers their positions on the
// panel. Every change is written at once and belongs to the dialog's one
// undo step: OK keeps it, Cancel takes back everything, the panels' loads
// included.
//
// The shown loads are the plain sums of the connected loads, without demand
// factors, so they differ from a panel's own phase loads.
#include <array>
#include <cstdint>
#include <vector>

#include "model/electrical/RVPanelObj.h"
#include "rvfc/ui/RVButtonControls.h"
#include "rvfc/ui/RVGroupControls.h"
#include "rvfc/ui/RVListBrowserCtrl.h"
#include "rvfc/ui/RVPullDownMenuCtrl.h"
#include "settings/MEPSystemRecord.h"
#include "ui/dialogs/EntryDialog.h"
#include "ui/dialogs/RVUndoDialog.h"

namespace Norvaskel {

class COEPDialog : public RVFC::RVUI::EntryDialog<COEPDialog, RVFC::RVUI::RVUndoDialog> {
public:
    COEPDialog();

    bool CreateDialogLayout() override;
    void OnSetup() override;
    void OnUpdateUI() override;

    static void BuildEventHandlers(RVFC::RVUI::CDialogEventHandlerTable<COEPDialog>& table);

    enum Item : int32_t {
        kTabs = 3,
        kPowerPane = 4,
        kDataPane = 5,
        kPowerPanels = 6,
        kDataPanels = 7,
        kPowerCircuits = 8,
        kDataCircuits = 9,
        kPowerTotals = 10,
        kDataTotals = 11,
        kPowerReassign = 14,
        kDataReassign = 15,
        kRebalance = 16,
    };
    // The tabs, by the electrical family each shows.
    enum Tab : size_t { kPower = 0, kData = 1 };

    void FillPanelLists();
    void ReloadCircuits();
    void FillCircuitLists(Tab tab);

private:
    struct TabControls {
        TabControls(int32_t paneId, int32_t panelsId, int32_t circuitsId, int32_t totalsId, int32_t reassignId)
            : pane(paneId), panels(panelsId), circuits(circuitsId), totals(totalsId), reassign(reassignId) {}
        RVFC::RVUI::RVTabPaneCtrl pane;
        RVFC::RVUI::RVListBoxCtrl panels;
        RVFC::RVUI::RVListBrowserCtrl circuits;
        RVFC::RVUI::RVListBrowserCtrl totals;
        RVFC::RVUI::RVPushButtonCtrl reassign;
    };
    // A drag's description, kept from the drop to the drop's completion.
    struct DragState {
        std::vector<int32_t> rows;
        int32_t beginRow = -1;
        int32_t dropRow = -1;
        bool armed = false;
    };

    static Tab TabOf(int32_t itemId);
    TabControls& Controls(Tab tab) { return tab == kPower ? m_power : m_data; }
    const TabControls& Controls(Tab tab) const { return tab == kPower ? m_power : m_data; }
    void CreateColumns();
    void RecordForUndo();
    // The PanelID whose circuits the tab lists: -1 for "<<UNASSIGNED>"; false
    // when no entry is chosen.
    bool ChosenPanel(Tab tab, int32_t& panelID) const;
    void AddCircuitRow(Tab tab, const MEPSystemRecord& circuit, std::array<double, 3>& totals);
    // The power tab's phase loads of the circuit, added to the totals.
    static void AddLoadCells(RVFC::RVUI::RVListBrowserCtrl& list, int32_t row, const MEPSystemRecord& circuit,
                             std::array<double, 3>& totals);
    void AddTotalsRow(Tab tab, size_t count, const std::array<double, 3>& totals);
    void Reassign(Tab tab);
    void OnCircuitListEvent(Tab tab, RVFC::RVUI::RVListBrowserEventArgs& args);
    void Renumber(Tab tab);

    std::vector<MEPSystemRecord> m_allCircuits;
    std::array<std::vector<MEPSystemRecord>, 2> m_tabCircuits;
    std::array<std::vector<PanelInfo>, 2> m_panels;
    DragState m_drag;

    RVFC::RVUI::RVTabCtrl m_tabs{kTabs};
    TabControls m_power{kPowerPane, kPowerPanels, kPowerCircuits, kPowerTotals, kPowerReassign};
    TabControls m_data{kDataPane, kDataPanels, kDataCircuits, kDataTotals, kDataReassign};
    RVFC::RVUI::RVPushButtonCtrl m_rebalance{kRebalance};
};

}  // namespace Norvaskel
