#include "dialogs/settings/CMEPSettingsDialog_NewVoltageDefinition.h"

#include <utility>

#include "core/host/Units.h"
#include "dialogs/settings/ElectricalDefinitionForm.h"
#include "settings/TableIndexMarks.h"
#include "ui/dialogs/DialogTexts.h"

namespace RVFC::RVUI {

using namespace Norvaskel;

CMEPSettingsDialog_NewVoltageDefinition::CMEPSettingsDialog_NewVoltageDefinition(
    VoltageDefinition voltage, std::vector<VoltageDefinition> voltages, int32_t issued)
    : m_voltage(std::move(voltage)), m_voltages(std::move(voltages)), m_issued(issued) {
    SetSavedSettingsKey(DialogTexts::SettingsCategory("/MEPSettings"), "NewVoltageDefinition");
}

bool CMEPSettingsDialog_NewVoltageDefinition::CreateDialogLayout() {
    if (!CreateDefinitionDialog(*this, "VoltageDefinition")) return false;
    const auto volts = [](const char* key) {
        return CaptionWithUnit(TXString::LoadLocalized("Global", key), GetVoltageUnitMark(0));
    };
    const auto field = [this](RVEditRealCtrl& control, double value) {
        return control.Create(this, value, kDefinitionFieldWidth, RVEditRealKind::kNumber);
    };
    const bool made =
        m_nameCaption.Create(this, TXString::LoadLocalized("Global", "param_Name"), kDefinitionFieldWidth) &&
        m_name.Create(this, m_voltage.Name, kDefinitionFieldWidth, 1) &&
        m_minimumCaption.Create(this, volts("param_Minimum"), kDefinitionFieldWidth) &&
        field(m_minimum, m_voltage.Min) && m_valueCaption.Create(this, volts("param_Value"), kDefinitionFieldWidth) &&
        field(m_value, m_voltage.Value) &&
        m_maximumCaption.Create(this, volts("param_Maximum"), kDefinitionFieldWidth) && field(m_maximum, m_voltage.Max);
    if (!made) return false;
    PlaceDefinitionForm(*this, {{&m_nameCaption, &m_name},
                                {&m_minimumCaption, &m_minimum},
                                {&m_valueCaption, &m_value},
                                {&m_maximumCaption, &m_maximum}});
    return true;
}

void CMEPSettingsDialog_NewVoltageDefinition::OnDefaultButton() {
    const TXString name = m_name.GetText();
    if (!AcceptDefinitionName(name)) return;
    const double minimum = m_minimum.GetValue(RVEditRealKind::kNumber);
    const double value = m_value.GetValue(RVEditRealKind::kNumber);
    const double maximum = m_maximum.GetValue(RVEditRealKind::kNumber);
    // The user is told why OK does nothing.
    if (!(minimum <= value && value <= maximum)) return RefuseEntry("MEPSettings", "Alert_VoltageOutOfRange_Title");
    m_voltage.Name = name;
    m_voltage.Min = minimum;
    m_voltage.Value = value;
    m_voltage.Max = maximum;
    if (m_voltage.Index == -1) m_voltage.Index = NextFreshIndex(m_voltages, m_issued);
    RVDialog::OnDefaultButton();
}

}  // namespace RVFC::RVUI
