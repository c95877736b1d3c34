#pragma once
// The electrical settings dialog: the common settings frame for electrical
// installations (cable carriers), with the tick-mark symbols in its symbol
// list and the reference-levels tab.
#include "dialogs/settings/CMepSettingsDialog.h"
#include "rvfc/ui/RVHandlerTableDialog.h"

class CElectricalSettingsDialog
    : public RVFC::RVUI::RVHandlerTableDialog<CElectricalSettingsDialog, RVFC::RVUI::CMepSettingsDialog> {
public:
    CElectricalSettingsDialog();

    bool CreateDialogLayout() override;
    void OnSetup() override;

    static void BuildEventHandlers(RVFC::RVUI::CDialogEventHandlerTable<CElectricalSettingsDialog>& table);
};
