/*
 * Lets the user pick the record format for a new rule. OnSetup fills the pull-down, OnUpdateUI
 * turns OK on or off, and OnDefaultButton saves the choice.
 */
#include "organisation/CDialog_AddRecord.h"

#include "core/host/RecordOperations.h"
#include "ui/dialogs/DialogLayout.h"
#include "ui/dialogs/DialogTexts.h"

namespace RVFC::RVUI {

using namespace Norvaskel;

CDialog_AddRecord::CDialog_AddRecord() {
    SetSavedSettingsKey(DialogTexts::SettingsCategory("/OrganisationRecords"), "SelectRecord");
}

bool CDialog_AddRecord::CreateDialogLayout() {
    if (!CreateOkCancelDialog(*this, TXString::LoadLocalized("OrganisationRecords", "NewRecord"), true, false))
        return false;
    LayoutTable rows;
    AddStacked(rows, First(), {{.control = &m_formats, .width = 40}, {.control = &m_name, .width = 40, .height = 1}});
    return BuildLayout(*this, rows);
}

void CDialog_AddRecord::OnSetup() {
    RVDialog::OnSetup();
    m_formats.AddItem(DialogTexts::Global("param_Custom"));
    m_formats.SelectIndex(0);
    const RecordFormatList formats = ListRecordFormats(true, false, false);
    if (formats.empty()) return;
    // The items become Custom, "-", then each format. With formats A and B, index 2 picks A; index
    // 1 is the separator, so OK stays off.
    m_formats.AddItem("-");
    for (const auto& [name, shown] : formats) m_formats.AddItem(name);
}

void CDialog_AddRecord::OnUpdateUI() {
    const int32_t chosen = m_formats.GetSelectedIndex();
    // The name field is shown and usable only while Custom is chosen.
    m_name.Enable(chosen == 0);
    m_name.Show(chosen == 0);
    // The separator "-" is no format.
    const bool format = chosen > 1 || (chosen == 1 && m_formats.GetItemText(1) != "-");
    EnableDefaultButton(format || (chosen == 0 && !m_name.GetText().IsEmpty()));
}

void CDialog_AddRecord::OnDefaultButton() {
    const int32_t chosen = m_formats.GetSelectedIndex();
    // Index 0 takes the typed name; any other index takes the item's text as listed.
    m_chosen = chosen != 0 ? m_formats.GetSelectedText() : m_name.GetText();
    RVDialog::OnDefaultButton();
}

}  // namespace RVFC::RVUI
