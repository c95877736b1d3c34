#include "dialogs/settings/CPipingSettingsDialog.h"

using namespace RVFC::RVUI;

CPipingSettingsDialog::CPipingSettingsDialog() : RVHandlerTableDialog(Norvaskel::Discipline::kPiping) {
    m_settings = &m_pipingSettings;
}

void CPipingSettingsDialog::BuildEventHandlers(CDialogEventHandlerTable<CPipingSettingsDialog>& table) {
    BindFrameItems(table, false);
    for (const int32_t unit : {155, 157, 161, 163, 178, 191})
        table[unit].controlHandler = [](CPipingSettingsDialog* dialog, int32_t itemId, RVDialogEventArgs& args) {
            dialog->OnPullDownChanged(itemId, args);
        };
}

bool CPipingSettingsDialog::CreateDialogLayout() {
    if (!CMepSettingsDialog::CreateDialogLayout() || !m_units.Create(this)) return false;
    m_generalPane.PlaceFirst(m_fittingLinesGroup);
    m_units.Place(*this, m_unitsPane);
    return true;
}

void CPipingSettingsDialog::OnSetup() {
    CMepSettingsDialog::OnSetup();
    m_verifyLayout.Show(false);
    m_units.Fill(m_pipingSettings);
    m_units.ShowPreviews();
}

void CPipingSettingsDialog::OnPullDownChanged(int32_t itemId, RVDialogEventArgs& args) {
    m_units.OnPullDownChanged(itemId);
    CMepSettingsDialog::OnPullDownChanged(itemId, args);
}

void CPipingSettingsDialog::OnDefaultButton() {
    UpdateData(false);
    m_units.Write(m_pipingSettings);
    CMepSettingsDialog::OnDefaultButton();
}
