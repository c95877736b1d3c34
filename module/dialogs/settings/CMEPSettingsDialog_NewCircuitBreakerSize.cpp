/*
 * Shows one number field for a breaker rating, captioned with the current unit and filled from the
 * size passed in. On OK it checks the rating, stores it and gives a row without an index a fresh
 * one before closing.
 */
#include "dialogs/settings/CMEPSettingsDialog_NewCircuitBreakerSize.h"

#include <utility>

#include "core/host/Units.h"
#include "dialogs/settings/ElectricalDefinitionForm.h"
#include "settings/TableIndexMarks.h"
#include "ui/dialogs/DialogLayout.h"
#include "ui/dialogs/DialogTexts.h"

namespace RVFC::RVUI {

using namespace Norvaskel;

CMEPSettingsDialog_NewCircuitBreakerSize::CMEPSettingsDialog_NewCircuitBreakerSize(
    CircuitBreakerSize size, std::vector<CircuitBreakerSize> sizes, int32_t issued)
    : m_size(size), m_sizes(std::move(sizes)), m_issued(issued) {
    SetSavedSettingsKey(DialogTexts::SettingsCategory("/MEPSettings"), "NewCircuitBreakerSize");
}

bool CMEPSettingsDialog_NewCircuitBreakerSize::CreateDialogLayout() {
    const TXString caption = CaptionWithUnit(DialogTexts::Global("param_Value"), GetCurrentUnitMark(0));
    return CreateDefinitionDialog(*this, "CircuitBreakerSize") &&
           BuildForm(*this, {NumberLine(m_value, caption, m_size.Value, RVEditRealKind::kNumber)});
}

void CMEPSettingsDialog_NewCircuitBreakerSize::OnDefaultButton() {
    const double value = m_value.GetValue(RVEditRealKind::kNumber);
    // Written as "not above 0" so that a value that is no number is refused too; returning early
    // keeps the dialog open and m_size unchanged.
    if (!(value > 0)) return DialogTexts::Refuse("MEPSettings", "Alert_BreakerSizeNotPositive_Title");
    m_size.Value = value;
    // An index of -1 marks a new or duplicated row; an edited row keeps its own index.
    if (m_size.Index == -1) m_size.Index = NextFreshIndex(m_sizes, m_issued);
    RVDialog::OnDefaultButton();
}

}  // namespace RVFC::RVUI
