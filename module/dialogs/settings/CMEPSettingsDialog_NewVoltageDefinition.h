#pragma once
// Asks for the name and the minimum, nominal and maximum volts of one voltage
// definition, new or edited. An empty name, or a nominal value outside
// minimum..maximum, is refused with an alert. A row without an index gets a
// fresh one on OK (see CMEPSettingsDialog_NewCircuitBreakerSize): electrical
// systems of every document store these indexes.
#include <cstdint>
#include <vector>

#include "rvfc/ui/RVTextControls.h"
#include "settings/ElectricalTables.h"
#include "ui/dialogs/DialogLayout.h"
#include "ui/dialogs/EntryDialog.h"

namespace RVFC::RVUI {

class CMEPSettingsDialog_NewVoltageDefinition : public EntryDialog<CMEPSettingsDialog_NewVoltageDefinition> {
public:
    enum Item : int32_t {
        kName = 4,
        kMinimum = 6,
        kValue = 8,
        kMaximum = 10,
    };

    // `issued`: the highest index the table ever handed out.
    CMEPSettingsDialog_NewVoltageDefinition(Norvaskel::VoltageDefinition voltage,
                                            std::vector<Norvaskel::VoltageDefinition> voltages, int32_t issued = 0);

    // Valid after OK.
    Norvaskel::VoltageDefinition GetVoltageDefinition() const { return m_voltage; }

    bool CreateDialogLayout() override;
    void OnDefaultButton() override;

private:
    Norvaskel::VoltageDefinition m_voltage;
    std::vector<Norvaskel::VoltageDefinition> m_voltages;
    int32_t m_issued;

    Captioned<RVEditTextCtrl> m_name{kName};
    Captioned<RVEditRealCtrl> m_minimum{kMinimum};
    Captioned<RVEditRealCtrl> m_value{kValue};
    Captioned<RVEditRealCtrl> m_maximum{kMaximum};
};

}  // namespace RVFC::RVUI
