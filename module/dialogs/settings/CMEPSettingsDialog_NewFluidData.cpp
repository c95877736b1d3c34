#include "dialogs/settings/CMEPSettingsDialog_NewFluidData.h"

#include "core/host/Units.h"
#include "sdk/SDKDialogs.h"
#include "ui/dialogs/DialogTexts.h"

namespace RVFC::RVUI {

using namespace Norvaskel;

namespace {

constexpr int16_t kFieldWidth = 25;
// The fixed units of the stored viscosity (Pa·s) and density (kg/m³).
constexpr int32_t kPascal = 0;
constexpr int32_t kSecond = 0;
constexpr int32_t kKilogram = 0;
constexpr int32_t kCubicMetre = 7;
// Converted values are shown whole, not cut to a number of decimals.
constexpr int32_t kUncut = -1;

TXString WithUnit(const char* key, const TXString& mark) {
    return TXString::LoadLocalized("Global", key) + " (" + mark + ")";
}

}  // namespace

CMEPSettingsDialog_NewFluidData::CMEPSettingsDialog_NewFluidData(int32_t temperatureUnit, const Fluid& fluid,
                                                                 FluidData row)
    : m_fluid(fluid), m_temperatureUnit(temperatureUnit) {
    if (row.IsValid()) m_row = row;
    SetSavedSettingsKey(DialogTexts::SettingsCategory("/MEPSettings"), "NewFluidData");
}

bool CMEPSettingsDialog_NewFluidData::CreateDialogLayout() {
    if (!CreateDialog(TXString::LoadLocalized("MEPSettings", "NewFluidData"), DialogTexts::Ok(), DialogTexts::Cancel(),
                      true, false, false))
        return false;
    SetDefaultButtonHelpText(DialogTexts::OkHelp());
    SetCancelButtonHelpText(DialogTexts::CancelHelp());
    const double shownTemperature = ConvertTemperatureFromBase(m_temperatureUnit, m_row.Temperature, kUncut);
    const bool made =
        m_fluidLabel.Create(this, TXString::LoadLocalized("Global", "Fluid"), kFieldWidth) &&
        m_fluidName.Create(this, m_fluid.Name, -1) &&
        m_temperatureLabel.Create(this, WithUnit("param_Temperature", GetTemperatureUnitMark(m_temperatureUnit)),
                                  kFieldWidth) &&
        m_temperature.Create(this, shownTemperature, kFieldWidth, RVEditRealKind::kNumber) &&
        m_viscosityLabel.Create(this, WithUnit("param_DynamicViscosity", GetViscosityUnitMark(kPascal, kSecond)),
                                kFieldWidth) &&
        m_viscosity.Create(this, m_row.DynamicViscosity, kFieldWidth, RVEditRealKind::kNumber) &&
        m_densityLabel.Create(this, WithUnit("param_Density", GetDensityUnitMark(kKilogram, kCubicMetre)),
                              kFieldWidth) &&
        m_density.Create(this, m_row.Density, kFieldWidth, RVEditRealKind::kNumber);
    if (!made) return false;
    PlaceFirst(m_fluidLabel);
    PlaceRight(m_fluidLabel, m_fluidName, 0, 0);
    PlaceBelow(m_fluidLabel, m_temperatureLabel, 0, 0);
    PlaceRight(m_temperatureLabel, m_temperature, 0, 0);
    PlaceBelow(m_temperatureLabel, m_viscosityLabel, 0, 0);
    PlaceRight(m_viscosityLabel, m_viscosity, 0, 0);
    PlaceBelow(m_viscosityLabel, m_densityLabel, 0, 0);
    PlaceRight(m_densityLabel, m_density, 0, 0);
    return true;
}

void CMEPSettingsDialog_NewFluidData::OnSetup() {
    m_fluidName.Enable(false);
    RVDialog::OnSetup();
}

void CMEPSettingsDialog_NewFluidData::OnDefaultButton() {
    m_row.FluidIndex = m_fluid.Index;
    m_row.Temperature = ConvertTemperatureToBase(m_temperatureUnit, m_temperature.GetValue(RVEditRealKind::kNumber));
    m_row.DynamicViscosity = m_viscosity.GetValue(RVEditRealKind::kNumber);
    m_row.Density = m_density.GetValue(RVEditRealKind::kNumber);
    RVDialog::OnDefaultButton();
}

}  // namespace RVFC::RVUI
