#pragma once
// The dialog in which the user defines a new system of a discipline or edits
// one: its family type and name, proposed from the family type, and for
// electrical systems the circuit data; beside them the systems the chosen
// family type already has. With the add-system command it also asks whether
// the system tool opens on the new system. It edits a copy; the caller
// stores the result.
//
// Run by the create-system command and by IMEPSystemSupport::EditActiveSystem,
// which the system tools call.
#include <cstdint>
#include <vector>

#include "core/records/ComponentCodes.h"
#include "rvfc/ui/RVButtonControls.h"
#include "rvfc/ui/RVGroupControls.h"
#include "rvfc/ui/RVListBrowserCtrl.h"
#include "rvfc/ui/RVPullDownMenuCtrl.h"
#include "rvfc/ui/RVTextControls.h"
#include "settings/ElectricalTables.h"
#include "settings/FamilyTypeRecord.h"
#include "settings/MEPSystemRecord.h"
#include "ui/dialogs/DialogLayout.h"
#include "ui/dialogs/EntryDialog.h"

namespace RVFC::RVUI {

class CMEPSettingsDialog_NewSystem : public EntryDialog<CMEPSettingsDialog_NewSystem> {
public:
    // A new system; the check box "OpenInSystemEditor" is offered when asked.
    CMEPSettingsDialog_NewSystem(Norvaskel::Discipline discipline, bool offerOpenInSystemEditor);
    // A new system of the given family type.
    CMEPSettingsDialog_NewSystem(Norvaskel::Discipline discipline, int32_t familyTypeId);
    // Edits a copy of a system; its family type cannot change once it has a name.
    CMEPSettingsDialog_NewSystem(Norvaskel::Discipline discipline, Norvaskel::MEPSystemRecord system);

    Norvaskel::MEPSystemRecord GetSystem() const { return m_system; }
    // The check box at OK when it was offered; false otherwise.
    bool GetOpenInSystemEditor() const { return m_openInSystemEditor; }

    bool CreateDialogLayout() override;
    void OnSetup() override;
    void OnUpdateUI() override;
    void OnDefaultButton() override;

    static void BuildEventHandlers(CDialogEventHandlerTable<CMEPSettingsDialog_NewSystem>& table);

    enum Item : int32_t {
        kFamilyType = 4,
        kName = 6,
        kOpenInSystemEditor = 7,
        kCircuitGroup = 8,
        kAdditionalLoad = 10,
        kGroup = 11,
        kPoles = 13,
        kVoltage = 15,
        kNeutralWire = 16,
        kGroundWire = 17,
        kSystems = 18,
    };

private:
    CMEPSettingsDialog_NewSystem(Norvaskel::Discipline discipline, Norvaskel::MEPSystemRecord system,
                                 int32_t familyTypeId, bool familyTypeGiven, bool offerOpenInSystemEditor);

    [[nodiscard]] bool IsElectrical() const;
    // The family type at the pull-down's position; null without one.
    [[nodiscard]] const Norvaskel::FamilyTypeRecord* SelectedFamilyType() const;
    // The voltages the chosen number of poles offers: line-to-line for two or
    // three poles, line-to-ground for one.
    [[nodiscard]] const std::vector<Norvaskel::VoltageDefinition>& VoltagesForPoles() const;
    void GenerateName();
    void FillVoltages(int32_t voltageIndex);
    void FillSystemList();
    void OnFamilyTypeChanged();
    LayoutTable Layout();

    Norvaskel::Discipline m_discipline;
    bool m_offered;
    bool m_familyTypeGiven;
    bool m_openInSystemEditor = false;
    int32_t m_chosenFamilyType;
    Norvaskel::MEPSystemRecord m_system;
    std::vector<Norvaskel::FamilyTypeRecord> m_familyTypes;
    std::vector<Norvaskel::MEPSystemRecord> m_systems;
    std::vector<Norvaskel::VoltageDefinition> m_lineToGround;
    std::vector<Norvaskel::VoltageDefinition> m_lineToLine;

    RVGroupBoxCtrl m_group{kGroup};
    Captioned<RVPullDownMenuCtrl> m_familyType{kFamilyType};
    Captioned<RVEditTextCtrl> m_name{kName};
    RVGroupBoxCtrl m_circuitGroup{kCircuitGroup};
    Captioned<RVEditRealCtrl> m_additionalLoad{kAdditionalLoad};
    Captioned<RVPullDownMenuCtrl> m_voltage{kVoltage};
    Captioned<RVPullDownMenuCtrl> m_poles{kPoles};
    RVCheckButtonCtrl m_neutralWire{kNeutralWire};
    RVCheckButtonCtrl m_groundWire{kGroundWire};
    RVCheckButtonCtrl m_open{kOpenInSystemEditor};
    RVListBrowserCtrl m_systemList{kSystems};
};

}  // namespace RVFC::RVUI
