#pragma once
// The piping settings dialog: the common settings frame for piping, with the
// units tab of flow, velocity, temperature and pressure drop.
#include "dialogs/settings/CMepSettingsDialog.h"
#include "dialogs/settings/SettingsUnitsTab.h"
#include "rvfc/ui/RVHandlerTableDialog.h"

class CPipingSettingsDialog
    : public RVFC::RVUI::RVHandlerTableDialog<CPipingSettingsDialog, RVFC::RVUI::CMepSettingsDialog> {
public:
    CPipingSettingsDialog();

    bool CreateDialogLayout() override;
    void OnSetup() override;
    void OnDefaultButton() override;
    void OnPullDownChanged(int32_t itemId, RVFC::RVUI::RVDialogEventArgs& args) override;

    static void BuildEventHandlers(RVFC::RVUI::CDialogEventHandlerTable<CPipingSettingsDialog>& table);

private:
    RVFC::RVUI::SettingsUnitsTab m_units{RVFC::RVUI::kPipingUnitsTabIds};
};
