/*
 * Edits one row of a fluid: the constructor keeps the fluid and the temperature unit and takes the
 * row only when valid, the layout shows the temperature converted from base to that unit, and
 * OnDefaultButton converts it back and ties the row to the fluid.
 */
#include "dialogs/settings/CMEPSettingsDialog_NewFluidData.h"

#include "core/host/Units.h"
#include "sdk/SDKDialogs.h"
#include "ui/dialogs/DialogLayout.h"
#include "ui/dialogs/DialogSizes.h"
#include "ui/dialogs/DialogTexts.h"

namespace RVFC::RVUI {

using namespace Norvaskel;

namespace {

using Norvaskel::DialogSizes::kFieldWidth;
// The fixed units of the stored viscosity (Pa·s) and density (kg/m³).
constexpr int32_t kPascal = 0;
constexpr int32_t kSecond = 0;
constexpr int32_t kKilogram = 0;
constexpr int32_t kCubicMetre = 7;
// Converted values are shown whole, not cut to a number of decimals.
constexpr int32_t kUncut = -1;

// Builds a caption as the localized text followed by the unit mark in parentheses.
TXString WithUnit(const char* key, const TXString& mark) { return DialogTexts::Global(key) + " (" + mark + ")"; }

}  // namespace

CMEPSettingsDialog_NewFluidData::CMEPSettingsDialog_NewFluidData(int32_t temperatureUnit, const Fluid& fluid,
                                                                 FluidData row)
    : m_fluid(fluid), m_temperatureUnit(temperatureUnit) {
    // An invalid row leaves m_row at its default, so a new row starts from default values.
    if (row.IsValid()) m_row = row;
    SetSavedSettingsKey(DialogTexts::SettingsCategory("/MEPSettings"), "NewFluidData");
}

bool CMEPSettingsDialog_NewFluidData::CreateDialogLayout() {
    if (!CreateOkCancelDialog(*this, DialogTexts::Settings("NewFluidData"), true, false)) return false;
    LayoutTable rows;
    AddForm(
        rows, First(),
        {{{.control = &m_fluidLabel, .text = DialogTexts::Global("Fluid"), .width = kFieldWidth},
          {.control = &m_fluidName, .text = m_fluid.Name, .width = -1}},
         NumberLine(m_temperature, WithUnit("param_Temperature", GetTemperatureUnitMark(m_temperatureUnit)),
                    ConvertTemperatureFromBase(m_temperatureUnit, m_row.Temperature, kUncut), RVEditRealKind::kNumber),
         NumberLine(m_viscosity, WithUnit("param_DynamicViscosity", GetViscosityUnitMark(kPascal, kSecond)),
                    m_row.DynamicViscosity, RVEditRealKind::kNumber),
         NumberLine(m_density, WithUnit("param_Density", GetDensityUnitMark(kKilogram, kCubicMetre)), m_row.Density,
                    RVEditRealKind::kNumber)});
    return BuildLayout(*this, rows);
}

void CMEPSettingsDialog_NewFluidData::OnSetup() {
    // Disabled before the base setup runs: the fluid name is shown for reference only.
    m_fluidName.Enable(false);
    RVDialog::OnSetup();
}

void CMEPSettingsDialog_NewFluidData::OnDefaultButton() {
    // Set from the fluid on every OK, so a new row belongs to the fluid it was opened for; the row
    // id is left as it came.
    m_row.FluidIndex = m_fluid.Index;
    m_row.Temperature = ConvertTemperatureToBase(m_temperatureUnit, m_temperature.GetValue(RVEditRealKind::kNumber));
    // Viscosity and density need no conversion because they are entered in the stored units.
    m_row.DynamicViscosity = m_viscosity.GetValue(RVEditRealKind::kNumber);
    m_row.Density = m_density.GetValue(RVEditRealKind::kNumber);
    RVDialog::OnDefaultButton();
}

}  // namespace RVFC::RVUI
