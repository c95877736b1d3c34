/*
 * Builds a four-line form (name, minimum, nominal and maximum volts) filled from the voltage
 * definition being edited, and checks it on OK. OK closes the dialog only when the name is
 * accepted and the three numbers are in order. Only then are the fields copied back, so a refused
 * OK leaves the definition exactly as it was passed in. A row whose index is -1 is given a fresh
 * one before the dialog closes, taken from the other rows and the issued count.
 */
#include "dialogs/settings/CMEPSettingsDialog_NewVoltageDefinition.h"

#include <utility>

#include "core/host/Units.h"
#include "dialogs/settings/ElectricalDefinitionForm.h"
#include "settings/TableIndexMarks.h"
#include "ui/dialogs/DialogLayout.h"
#include "ui/dialogs/DialogTexts.h"

namespace RVFC::RVUI {

using namespace Norvaskel;

CMEPSettingsDialog_NewVoltageDefinition::CMEPSettingsDialog_NewVoltageDefinition(
    VoltageDefinition voltage, std::vector<VoltageDefinition> voltages, int32_t issued)
    : m_voltage(std::move(voltage)), m_voltages(std::move(voltages)), m_issued(issued) {
    SetSavedSettingsKey(DialogTexts::SettingsCategory("/MEPSettings"), "NewVoltageDefinition");
}

bool CMEPSettingsDialog_NewVoltageDefinition::CreateDialogLayout() {
    // All three number captions use the same voltage unit mark, added after the localized label.
    const auto volts = [](const char* key) { return CaptionWithUnit(DialogTexts::Global(key), GetVoltageUnitMark(0)); };
    return CreateDefinitionDialog(*this, "VoltageDefinition") &&
           BuildForm(*this, {TextLine(m_name, DialogTexts::Global("param_Name"), m_voltage.Name),
                             NumberLine(m_minimum, volts("param_Minimum"), m_voltage.Min, RVEditRealKind::kNumber),
                             NumberLine(m_value, volts("param_Value"), m_voltage.Value, RVEditRealKind::kNumber),
                             NumberLine(m_maximum, volts("param_Maximum"), m_voltage.Max, RVEditRealKind::kNumber)});
}

void CMEPSettingsDialog_NewVoltageDefinition::OnDefaultButton() {
    const TXString name = m_name.GetText();
    // AcceptDefinitionName decides whether the name is usable; when it refuses, the dialog stays
    // open and nothing changes.
    if (!AcceptDefinitionName(name)) return;
    const double minimum = m_minimum.GetValue(RVEditRealKind::kNumber);
    const double value = m_value.GetValue(RVEditRealKind::kNumber);
    // All three values are read before they are checked together. For example, 220, 230, 240
    // passes, but 240, 230, 250 is refused because the minimum is above the nominal value.
    const double maximum = m_maximum.GetValue(RVEditRealKind::kNumber);
    // The user is told why OK does nothing.
    if (!(minimum <= value && value <= maximum))
        return DialogTexts::Refuse("MEPSettings", "Alert_VoltageOutOfRange_Title");
    // The definition is written only after both checks pass.
    m_voltage.Name = name;
    m_voltage.Min = minimum;
    m_voltage.Value = value;
    m_voltage.Max = maximum;
    // Only -1 marks a row without an index; a row that already has an index keeps it.
    if (m_voltage.Index == -1) m_voltage.Index = NextFreshIndex(m_voltages, m_issued);
    RVDialog::OnDefaultButton();
}

}  // namespace RVFC::RVUI
