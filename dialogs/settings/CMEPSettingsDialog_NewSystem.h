#pragma once
// The dialog in which the user defines a new system of a discipline: its
// family type and its name, proposed from the family type; with the add-system
// command also whether the system tool opens on it. It edits a copy; the
// caller stores the result.
#include <cstdint>
#include <vector>

#include "rvfc/ui/RVButtonControls.h"
#include "rvfc/ui/RVDialog.h"
#include "rvfc/ui/RVGroupControls.h"
#include "rvfc/ui/RVPullDownMenuCtrl.h"
#include "rvfc/ui/RVTextControls.h"
#include "settings/FamilyTypeRecord.h"
#include "settings/MEPSystemRecord.h"

namespace RVFC::RVUI {

class CMEPSettingsDialog_NewSystem : public RVDialog {
public:
    // A new system; the check box "OpenInSystemEditor" is offered when asked.
    CMEPSettingsDialog_NewSystem(int32_t discipline, bool offerOpenInSystemEditor);

    Norvaskel::MEPSystemRecord GetSystem() const { return m_system; }
    // The check box at OK when it was offered; false otherwise.
    bool GetOpenInSystemEditor() const { return m_openInSystemEditor; }

    bool CreateDialogLayout() override;
    void OnSetup() override;
    void OnDefineDataExchange() override {}
    void OnDefaultButton() override;

    enum Item : int32_t {
        kFamilyTypeLabel = 3,
        kFamilyType = 4,
        kNameLabel = 5,
        kName = 6,
        kOpenInSystemEditor = 7,
        kGroup = 11,
    };

private:
    // The family type at the pull-down's position; null without one.
    [[nodiscard]] const Norvaskel::FamilyTypeRecord* SelectedFamilyType() const;
    void GenerateName();

    int32_t m_discipline;
    bool m_offered;
    bool m_openInSystemEditor = false;
    Norvaskel::MEPSystemRecord m_system;
    std::vector<Norvaskel::FamilyTypeRecord> m_familyTypes;

    RVGroupBoxCtrl m_group{kGroup};
    RVStaticTextCtrl m_familyTypeLabel{kFamilyTypeLabel};
    RVPullDownMenuCtrl m_familyType{kFamilyType};
    RVStaticTextCtrl m_nameLabel{kNameLabel};
    RVEditTextCtrl m_name{kName};
    RVCheckButtonCtrl m_open{kOpenInSystemEditor};
};

}  // namespace RVFC::RVUI
