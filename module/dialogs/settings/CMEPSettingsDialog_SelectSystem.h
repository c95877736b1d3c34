#pragma once
// The dialog in which the user chooses a system of a discipline by narrowing
// down family, family type and system, or creates a new system on the spot.
// A system created here is stored at once, in its own undo step, whatever
// the user does afterwards.
//
// Run by IMEPSystemSupport::SelectActiveSystem, which the system tools call.
#include <cstdint>
#include <vector>

#include "core/records/ComponentCodes.h"
#include "rvfc/ui/RVPullDownMenuCtrl.h"
#include "rvfc/ui/RVTextControls.h"
#include "settings/Families.h"
#include "settings/FamilyTypeRecord.h"
#include "settings/MEPSystemRecord.h"
#include "ui/dialogs/DialogLayout.h"
#include "ui/dialogs/EntryDialog.h"

namespace RVFC::RVUI {

class CMEPSettingsDialog_SelectSystem : public EntryDialog<CMEPSettingsDialog_SelectSystem> {
public:
    CMEPSettingsDialog_SelectSystem(Norvaskel::Discipline discipline, Norvaskel::MEPSystemRecord system);

    Norvaskel::MEPSystemRecord GetSystem() const { return m_system; }

    bool CreateDialogLayout() override;
    void OnSetup() override;
    void OnUpdateUI() override;
    void OnDefaultButton() override;

    static void BuildEventHandlers(CDialogEventHandlerTable<CMEPSettingsDialog_SelectSystem>& table);

    enum Item : int32_t {
        kFamily = 4,
        kFamilyType = 6,
        kSystem = 8,
    };

private:
    // The entry at the pull-down's position; null without one.
    [[nodiscard]] const Norvaskel::FamilyRecord* SelectedFamily() const;
    [[nodiscard]] const Norvaskel::FamilyTypeRecord* SelectedFamilyType() const;
    [[nodiscard]] const Norvaskel::MEPSystemRecord* SelectedSystem() const;
    void FillFamilyTypes();
    void FillSystems();
    void OnSystemChosen();
    void CreateSystem();

    Norvaskel::Discipline m_discipline;
    Norvaskel::MEPSystemRecord m_system;
    std::vector<Norvaskel::FamilyRecord> m_families;
    std::vector<Norvaskel::FamilyTypeRecord> m_familyTypes;
    std::vector<Norvaskel::MEPSystemRecord> m_systems;

    Captioned<RVPullDownMenuCtrl> m_family{kFamily};
    Captioned<RVPullDownMenuCtrl> m_familyType{kFamilyType};
    Captioned<RVPullDownMenuCtrl> m_systemChoice{kSystem};
};

}  // namespace RVFC::RVUI
