#pragma once
// Asks for the name, phase, phase configuration, number of wires and the
// line-to-line and line-to-ground voltages of one distribution system, new or
// edited. Voltages are chosen among the held voltage definitions ("None"
// first) and stored by index. The wire counts and configurations follow the
// phase: single-phase 2 or 3 wires and no configuration, three-phase 3 or 4
// wires, wye or delta. A single-phase two-wire system has only a
// line-to-ground voltage, a three-phase three-wire one only a line-to-line
// voltage. Whatever a pull-down reports, the row holds a phase of 0 or 1, a
// wire count offered for it and a configuration of 0 or 1 (-1 for single
// phase). The index stays as it came: a new row gets one when its table is
// saved.
#include <cstdint>
#include <vector>

#include "rvfc/ui/RVPullDownMenuCtrl.h"
#include "rvfc/ui/RVTextControls.h"
#include "settings/ElectricalTables.h"
#include "ui/dialogs/DialogLayout.h"
#include "ui/dialogs/EntryDialog.h"

namespace RVFC::RVUI {

class CMEPSettingsDialog_NewDistributionSystem : public EntryDialog<CMEPSettingsDialog_NewDistributionSystem> {
public:
    enum Item : int32_t {
        kName = 4,
        kPhase = 6,
        kConfiguration = 8,
        kWires = 10,
        kLineToLine = 12,
        kLineToGround = 14,
    };

    CMEPSettingsDialog_NewDistributionSystem(Norvaskel::DistributionSystem system,
                                             std::vector<Norvaskel::VoltageDefinition> voltages);

    // Valid after OK.
    Norvaskel::DistributionSystem GetDistributionSystem() const { return m_system; }

    bool CreateDialogLayout() override;
    void OnSetup() override;
    void OnUpdateUI() override;
    void OnDefaultButton() override;
    // The phase (6) or the wire count (10) changed.
    void OnChoiceChanged(int32_t itemId);

    static void BuildEventHandlers(CDialogEventHandlerTable<CMEPSettingsDialog_NewDistributionSystem>& table);

private:
    // The phase the pull-down shows; the row's when it shows none.
    int32_t ShownPhase() const;
    // The second wire count of the phase is chosen: three wires single-phase,
    // four three-phase; both voltages apply then.
    bool SecondWireCountChosen() const;
    void FillWireCounts(int32_t phase);
    void FillPhaseConfigurations(int32_t phase);
    // Clears the voltage the chosen phase and wire count do not have.
    void ApplyVoltageRule();
    void SelectVoltage(RVPullDownMenuCtrl& menu, int32_t index);
    int32_t ChosenVoltage(const RVPullDownMenuCtrl& menu) const;

    Norvaskel::DistributionSystem m_system;
    std::vector<Norvaskel::VoltageDefinition> m_voltages;

    Captioned<RVEditTextCtrl> m_name{kName};
    Captioned<RVPullDownMenuCtrl> m_phase{kPhase};
    Captioned<RVPullDownMenuCtrl> m_configuration{kConfiguration};
    Captioned<RVPullDownMenuCtrl> m_wires{kWires};
    Captioned<RVPullDownMenuCtrl> m_lineToLine{kLineToLine};
    Captioned<RVPullDownMenuCtrl> m_lineToGround{kLineToGround};
};

}  // namespace RVFC::RVUI
