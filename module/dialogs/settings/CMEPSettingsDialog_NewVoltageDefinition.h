#pragma once
// Asks for the name and the minimum, nominal and maximum volts of one voltage
// definition, new or edited. An empty name, or a nominal value outside
// minimum..maximum, is refused with an alert. A row without an index gets a
// fresh one on OK (see CMEPSettingsDialog_NewCircuitBreakerSize): electrical
// systems of every document store these indexes.
#include <cstdint>
#include <vector>

#include "rvfc/ui/RVHandlerTableDialog.h"
#include "rvfc/ui/RVTextControls.h"
#include "settings/ElectricalTables.h"

namespace RVFC::RVUI {

class CMEPSettingsDialog_NewVoltageDefinition : public RVHandlerTableDialog<CMEPSettingsDialog_NewVoltageDefinition> {
public:
    enum Item : int32_t {
        kNameCaption = 3,
        kName = 4,
        kMinimumCaption = 5,
        kMinimum = 6,
        kValueCaption = 7,
        kValue = 8,
        kMaximumCaption = 9,
        kMaximum = 10,
    };

    // `issued`: the highest index the table ever handed out.
    CMEPSettingsDialog_NewVoltageDefinition(Norvaskel::VoltageDefinition voltage,
                                            std::vector<Norvaskel::VoltageDefinition> voltages, int32_t issued = 0);

    // Valid after OK.
    Norvaskel::VoltageDefinition GetVoltageDefinition() const { return m_voltage; }

    bool CreateDialogLayout() override;
    void OnDefineDataExchange() override {}
    void OnDefaultButton() override;

private:
    Norvaskel::VoltageDefinition m_voltage;
    std::vector<Norvaskel::VoltageDefinition> m_voltages;
    int32_t m_issued;

    RVStaticTextCtrl m_nameCaption{kNameCaption};
    RVEditTextCtrl m_name{kName};
    RVStaticTextCtrl m_minimumCaption{kMinimumCaption};
    RVEditRealCtrl m_minimum{kMinimum};
    RVStaticTextCtrl m_valueCaption{kValueCaption};
    RVEditRealCtrl m_value{kValue};
    RVStaticTextCtrl m_maximumCaption{kMaximumCaption};
    RVEditRealCtrl m_maximum{kMaximum};
};

}  // namespace RVFC::RVUI
