#pragma once
// The small dialog in which the user picks the panel that the selected
// circuits of the panel manager move to: "Unassigned" or one of the panels
// of the tab. It changes nothing; GetPanelID answers the choice.
//
// The panels are offered and read back by their place in the list, so two
// panels of the same name are never mistaken for each other.
#include <cstdint>
#include <vector>

#include "model/electrical/RVPanelObj.h"
#include "rvfc/ui/RVDialog.h"
#include "rvfc/ui/RVPullDownMenuCtrl.h"
#include "rvfc/ui/RVTextControls.h"

namespace Norvaskel {

class COEP_Assign : public RVFC::RVUI::RVDialog {
public:
    COEP_Assign(std::vector<PanelInfo> panels, int32_t panelID);

    // The current panel's PanelID before OK; the chosen one's after it, -1
    // for no panel.
    int32_t GetPanelID() const { return m_panelID; }

    bool CreateDialogLayout() override;
    void OnSetup() override;
    void OnUpdateUI() override {}
    void OnDefineDataExchange() override {}
    void OnDefaultButton() override;

    enum Item : int32_t { kCaption = 3, kPanel = 4 };

private:
    std::vector<PanelInfo> m_panels;
    int32_t m_panelID;
    RVFC::RVUI::RVStaticTextCtrl m_caption{kCaption};
    RVFC::RVUI::RVPullDownMenuCtrl m_panel{kPanel};
};

}  // namespace Norvaskel
