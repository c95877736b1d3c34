#include "dialogs/settings/CMEPSettingsDialog_NewDemandFactor.h"

#include <utility>

#include "core/host/Units.h"
#include "dialogs/settings/ElectricalDefinitionForm.h"
#include "settings/TableIndexMarks.h"
#include "ui/dialogs/DialogTexts.h"

namespace RVFC::RVUI {

using namespace Norvaskel;

CMEPSettingsDialog_NewDemandFactor::CMEPSettingsDialog_NewDemandFactor(DemandFactor factor,
                                                                       std::vector<DemandFactor> factors,
                                                                       int32_t issued)
    : m_factor(std::move(factor)), m_factors(std::move(factors)), m_issued(issued) {
    SetSavedSettingsKey(DialogTexts::SettingsCategory("/MEPSettings"), "NewDemandFactor");
}

bool CMEPSettingsDialog_NewDemandFactor::CreateDialogLayout() {
    if (!CreateDefinitionDialog(*this, "DemandFactor")) return false;
    const auto settings = [](const char* key) { return TXString::LoadLocalized("MEPSettings", key); };
    const bool made =
        m_nameCaption.Create(this, TXString::LoadLocalized("Global", "param_Name"), kDefinitionFieldWidth) &&
        m_name.Create(this, m_factor.Name, kDefinitionFieldWidth, 1) &&
        m_factorCaption.Create(this, CaptionWithUnit(settings("DemandFactor"), GetPercentUnitMark(0)),
                               kDefinitionFieldWidth) &&
        m_factorField.Create(this, m_factor.Factor, kDefinitionFieldWidth, RVEditRealKind::kNumber) &&
        m_additionalLoadCaption.Create(this, CaptionWithUnit(settings("AdditionalLoad"), GetApparentPowerUnitMark(0)),
                                       kDefinitionFieldWidth) &&
        m_additionalLoad.Create(this, m_factor.AdditionalLoad, kDefinitionFieldWidth, RVEditRealKind::kNumber);
    if (!made) return false;
    PlaceDefinitionForm(
        *this,
        {{&m_nameCaption, &m_name}, {&m_factorCaption, &m_factorField}, {&m_additionalLoadCaption, &m_additionalLoad}});
    return true;
}

void CMEPSettingsDialog_NewDemandFactor::OnDefaultButton() {
    const TXString name = m_name.GetText();
    if (!AcceptDefinitionName(name)) return;
    m_factor.Name = name;
    m_factor.Factor = m_factorField.GetValue(RVEditRealKind::kNumber);
    m_factor.AdditionalLoad = m_additionalLoad.GetValue(RVEditRealKind::kNumber);
    if (m_factor.Index == -1) m_factor.Index = NextFreshIndex(m_factors, m_issued);
    RVDialog::OnDefaultButton();
}

}  // namespace RVFC::RVUI
