#pragma once
// Edits one property row of a piping fluid: the temperature, entered in the
// unit the piping settings show (Celsius or Fahrenheit) and stored in
// Celsius, and the dynamic viscosity and density, entered and stored in the
// fixed units their captions name. Any numbers are taken.
#include <cstdint>

#include "rvfc/ui/RVTextControls.h"
#include "settings/Fluids.h"
#include "ui/dialogs/DialogLayout.h"
#include "ui/dialogs/EntryDialog.h"

namespace RVFC::RVUI {

class CMEPSettingsDialog_NewFluidData : public EntryDialog<CMEPSettingsDialog_NewFluidData> {
public:
    enum Item : int32_t {
        kTemperatureLabel = 3,
        kTemperature = 4,
        kViscosity = 6,
        kDensity = 8,
        kFluidLabel = 9,
        kFluidName = 10,
    };

    // `temperatureUnit`: 0 Celsius, 1 Fahrenheit. A default row to add one to
    // `fluid`; a copy of one of its rows to edit it.
    CMEPSettingsDialog_NewFluidData(int32_t temperatureUnit, const Norvaskel::Fluid& fluid, Norvaskel::FluidData row);

    // Valid after OK: the row of the fluid, its row id as it came (-1 for a new row).
    Norvaskel::FluidData GetFluidData() const { return m_row; }

    bool CreateDialogLayout() override;
    void OnSetup() override;
    void OnDefaultButton() override;

private:
    Norvaskel::Fluid m_fluid;
    int32_t m_temperatureUnit;
    Norvaskel::FluidData m_row;

    RVStaticTextCtrl m_fluidLabel{kFluidLabel};
    RVStaticTextCtrl m_fluidName{kFluidName};
    Captioned<RVEditRealCtrl> m_temperature{kTemperature};
    Captioned<RVEditRealCtrl> m_viscosity{kViscosity};
    Captioned<RVEditRealCtrl> m_density{kDensity};
};

}  // namespace RVFC::RVUI
