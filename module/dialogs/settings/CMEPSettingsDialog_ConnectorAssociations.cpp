/*
 * Shows, for one object, each association recorded from its connectors to other objects as a From
 * and To row, and adds or removes pairs through buttons. FillList rebuilds the list and m_pairs
 * together from the stored associations, so a row's position and its row data both index m_pairs.
 * Add asks CMEPSettingsDialog_NewAssociation for a pair and Store applies each change to the
 * connectors themselves. Every button press ends by rebuilding the list from what is stored.
 */
#include "dialogs/settings/CMEPSettingsDialog_ConnectorAssociations.h"

#include <algorithm>

#include "core/host/UndoScope.h"
#include "dialogs/settings/CMEPSettingsDialog_NewAssociation.h"
#include "model/connectors/RVMEPConnectorObj.h"
#include "model/equipment/RVMEPEquipmentObj.h"
#include "model/systems/ObjectAssociation.h"
#include "rvfc/SDKLayer.h"
#include "ui/dialogs/ControlHandlers.h"
#include "ui/dialogs/DefinitionTable.h"
#include "ui/dialogs/DialogLayout.h"
#include "ui/dialogs/DialogTexts.h"

namespace RVFC::RVUI {

using namespace Norvaskel;
using RVFC::PluginSupport::CConnectorAssociation;

CMEPSettingsDialog_ConnectorAssociations::CMEPSettingsDialog_ConnectorAssociations(RVHandle object) : m_object(object) {
    SetSavedSettingsKey(DialogTexts::SettingsCategory("/MEPSettings"), "ManageConnectorAssociations");
}

bool CMEPSettingsDialog_ConnectorAssociations::CreateDialogLayout() {
    if (!m_object) return false;
    if (!CreateOkCancelDialog(*this, TXString::LoadLocalized("MEPConnector", "ManageAssociations"), true, false))
        return false;
    LayoutTable rows{{.control = &m_list, .place = First(), .width = 80, .height = 10}};
    AddStackedDefinitionButtons(
        rows, RightOf(m_list),
        {{&m_add, DefinitionAction::kAdd}, {&m_edit, DefinitionAction::kEdit}, {&m_remove, DefinitionAction::kRemove}},
        std::nullopt);
    return BuildLayout(*this, rows);
}

void CMEPSettingsDialog_ConnectorAssociations::BuildEventHandlers(
    CDialogEventHandlerTable<CMEPSettingsDialog_ConnectorAssociations>& table) {
    // Add, Edit and Remove all go to OnButton, which tells them apart by item ID.
    for (const int32_t button : {kAdd, kEdit, kRemove})
        CallOnControl<&CMEPSettingsDialog_ConnectorAssociations::OnButton>(table, button);
}

void CMEPSettingsDialog_ConnectorAssociations::OnSetup() {
    EntryDialog::OnSetup();
    ShowItem(RVDialogEvent::kCancel, false);
    for (const auto& [selector, value] : {std::pair{934, 0}, {1093, 1}, {939, 1}, {1091, 0}, {1075, 0}, {1266, 1}})
        m_list.SetOption(selector, value);
    m_list.EnableSorting(false);
    for (const char* key : {"param_From", "param_To"}) {
        const TXString title = DialogTexts::Global(key);
        m_list.AddColumn(title, title, 250);
    }
    m_connectors.clear();
    // The connector handles are collected once here; every FillList reuses them and Add passes
    // them to the new-association dialog.
    RVMEPEquipmentObj(m_object).GetConnectorHandles(m_connectors, Discipline::kNone);
    FillList();
}

void CMEPSettingsDialog_ConnectorAssociations::FillList() {
    m_list.DeleteAllRows();
    m_pairs.clear();
    for (const RVHandle connector : m_connectors) {
        const TXString fromLabel = FormatConnectorLabel(RVMEPConnectorObj(connector).GetData());
        CConnectorAssociation associations(connector);
        associations.Load();
        // GetList(false) reads the side that Store writes with false on the from connector;
        // targets that no longer resolve are skipped and never enter m_pairs.
        for (const int32_t index : associations.GetList(false)) {
            const RVHandle target = gSDK->GetObjectByInternalIndex(index);
            if (!target) continue;
            m_pairs.push_back({connector, target});
            // The row data is the pair's index in m_pairs.
            const int32_t row = m_list.AddRow(fromLabel, static_cast<int64_t>(m_pairs.size() - 1));
            if (row >= 0) m_list.GetCell(row, 1).SetText(FormatConnectorLabel(RVMEPConnectorObj(target).GetData()));
        }
    }
}

void CMEPSettingsDialog_ConnectorAssociations::Store(const AssociationPair& pair, bool add) const {
    UndoScope step =
        UndoScope::Begin(RVUndoEvent::kCommand, TXString::LoadLocalized("MEPConnector", "ManageAssociations"));
    // Both connectors are recorded before either is loaded or changed.
    step.SetCommit(true);
    step.RecordBeforeModify(pair.from);
    step.RecordBeforeModify(pair.to);
    CConnectorAssociation from(pair.from);
    from.Load();
    CConnectorAssociation to(pair.to);
    to.Load();
    // The from connector takes the flag false and the target true, matching how FillList reads
    // with GetList(false).
    if (add) {
        from.AddObject(pair.to, false);
        to.AddObject(pair.from, true);
    } else {
        from.RemoveObject(pair.to, false);
        to.RemoveObject(pair.from, true);
    }
    // Neither side is written until both are updated in memory.
    from.Save();
    to.Save();
}

void CMEPSettingsDialog_ConnectorAssociations::OnButton(int32_t itemId) {
    if (itemId == kAdd) {
        CMEPSettingsDialog_NewAssociation ask(m_connectors, m_pairs);
        if (ask.RunDialog({}) == RVDialogEvent::kOK) {
            const AssociationPair pair = ask.GetAssociation();
            // An incomplete pair, or one already listed, is dropped without a message.
            if (pair.IsComplete() && std::find(m_pairs.begin(), m_pairs.end(), pair) == m_pairs.end())
                Store(pair, true);
        }
    } else if (itemId == kRemove && m_list.GetRowCount() > 0) {
        // With several rows selected, the last one.
        std::vector<uint64_t> rows;
        m_list.GetSelectedRows(rows);
        // The selected row index serves as the index into m_pairs, which holds while rows are
        // added in m_pairs order with sorting off.
        if (!rows.empty() && rows.back() < m_pairs.size()) Store(m_pairs[static_cast<size_t>(rows.back())], false);
    }
    // Editing a pair is not offered: Edit only rebuilds the list.
    FillList();
}

void CMEPSettingsDialog_ConnectorAssociations::OnUpdateUI() {
    EntryDialog::OnUpdateUI();
    // Edit and Remove need exactly one selected row and at least one pair.
    const bool one = !m_pairs.empty() && m_list.GetSelectedCount() == 1;
    m_edit.Enable(one);
    m_remove.Enable(one);
}

void RunConnectorAssociationsDialog(RVHandle object) {
    if (!object) return;
    CMEPSettingsDialog_ConnectorAssociations dialog(object);
    // The result is ignored because each change was already stored while the dialog ran.
    dialog.RunDialog({});
}

}  // namespace RVFC::RVUI
