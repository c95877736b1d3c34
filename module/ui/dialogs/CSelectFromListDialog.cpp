/*
 * Shows the given texts as the rows of a single-column list, in their order, and records on OK
 * which rows are selected.
 */
#include "ui/dialogs/CSelectFromListDialog.h"

#include "rvfc/Assert.h"
#include "ui/dialogs/DialogTexts.h"
#include "ui/dialogs/ListDialogLayout.h"

namespace RVFC::RVUI {

using namespace Norvaskel;

CSelectFromListDialog::CSelectFromListDialog(const std::vector<TXString>& entries, TXString title)
    : m_entries(entries), m_title(std::move(title)) {
    SetSavedSettingsCategory(DialogTexts::SettingsCategory("/SelectFromList"));
}

bool CSelectFromListDialog::CreateDialogLayout() { return CreateListDialogLayout(*this, m_list, m_title, 50, 25); }

void CSelectFromListDialog::OnSetup() {
    RVDialog::OnSetup();
    RVListBrowserCtrl* list = GetListBrowserByID(kList);
    // Without the list control, setup ends with no column and no rows.
    if (!list) return;
    list->SetOption(934, 0);
    list->SetOption(1093, 0);
    list->SetOption(939, 0);
    list->SetOption(1075, 0);
    list->SetOption(1266, 1);
    list->AddColumn(DialogTexts::Global("param_Name"), "LBCOL1", 300);
    // Rows follow entry order, so row i stands for m_entries[i].
    for (const TXString& entry : m_entries) list->AddRow(entry, 0);
}

void CSelectFromListDialog::OnDefaultButton() {
    // Cleared first so that a repeated OK replaces the selection rather than adding to it.
    m_selection.clear();
    m_list.GetSelectedRows(m_selection);
    // The list holds exactly the entries: a selected row names one of them.
    for (const uint64_t row : m_selection) NK_ASSERT(row < m_entries.size());
    RVDialog::OnDefaultButton();
}

}  // namespace RVFC::RVUI
