#include "dialogs/settings/CElectricalSettingsDialog.h"

using namespace RVFC::RVUI;

CElectricalSettingsDialog::CElectricalSettingsDialog() : RVHandlerTableDialog(Norvaskel::Discipline::kElectrical) {
    m_settings = &m_electricalSettings;
}

void CElectricalSettingsDialog::BuildEventHandlers(CDialogEventHandlerTable<CElectricalSettingsDialog>& table) {
    BindFrameItems(table, true);
}

bool CElectricalSettingsDialog::CreateDialogLayout() {
    if (!CMepSettingsDialog::CreateDialogLayout()) return false;
    m_generalPane.PlaceFirst(m_fittingLinesGroup);
    return true;
}

void CElectricalSettingsDialog::OnSetup() {
    CMepSettingsDialog::OnSetup();
    m_verifyLayout.Enable(false);
}
