/*
 * Lists the offered mappings by name in a one-column list. On OK it copies either all of them or
 * those whose rows are selected into the chosen set that GetSelectedMappings returns.
 */
#include "voids/dialogs/CMEPSettingsDialog_SelectVoidMappings.h"

#include <algorithm>

#include "ui/dialogs/DialogLayout.h"
#include "ui/dialogs/DialogTexts.h"

namespace RVFC::RVUI {

using namespace Norvaskel;

CMEPSettingsDialog_SelectVoidMappings::CMEPSettingsDialog_SelectVoidMappings(std::vector<VoidMappingRecord> mappings)
    : m_offered(std::move(mappings)) {
    SetSavedSettingsKey(DialogTexts::SettingsCategory("/MEPSettings"), "SelectVoidDefinitionTypes");
}

bool CMEPSettingsDialog_SelectVoidMappings::CreateDialogLayout() {
    if (!CreateOkCancelDialog(*this, TXString::LoadLocalized("ProvisionForVoids", "SelectMappings"), false, false))
        return false;
    if (!m_list.Create(this, 60, 20) ||
        !m_selectAll.Create(this, TXString::LoadLocalized("ProvisionForVoids", "SelectAll")))
        return false;
    PlaceFirst(m_list);
    PlaceBelow(m_list, m_selectAll, 0, 0);
    return true;
}

void CMEPSettingsDialog_SelectVoidMappings::OnSetup() {
    RVDialog::OnSetup();
    const TXString title = DialogTexts::Global("param_Description");
    m_list.AddColumn(title, title, 300);
    // Rows are added in offered order, so row i stands for m_offered[i]; OnDefaultButton relies on
    // this.
    for (const VoidMappingRecord& mapping : m_offered) m_list.AddRow(mapping.name, 0);
    m_selectAll.SetState(false);
}

void CMEPSettingsDialog_SelectVoidMappings::OnUpdateUI() {
    RVDialog::OnUpdateUI();
    const bool all = m_selectAll.GetState();
    // While "SelectAll" is checked the list is disabled and its selection is ignored at OK.
    m_list.Enable(!all);
    std::vector<uint64_t> rows;
    m_list.GetSelectedRows(rows);
    // OK needs "SelectAll" or at least one selected row.
    EnableDefaultButton(all || !rows.empty());
}

void CMEPSettingsDialog_SelectVoidMappings::OnDefaultButton() {
    // Cleared first so that a second OK does not add to an earlier choice.
    m_chosen.clear();
    if (m_selectAll.GetState()) {
        m_chosen = m_offered;
    } else {
        std::vector<uint64_t> rows;
        m_list.GetSelectedRows(rows);
        // Walking the offered mappings rather than the selected rows keeps offered order whatever
        // order the rows come back in, and takes each mapping at most once.
        for (size_t i = 0; i < m_offered.size(); ++i)
            if (std::find(rows.begin(), rows.end(), i) != rows.end()) m_chosen.push_back(m_offered[i]);
    }
    RVDialog::OnDefaultButton();
}

}  // namespace RVFC::RVUI
