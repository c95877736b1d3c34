/*
 * Shows the name, percentage and additional load of one demand factor, with unit marks in the two
 * number captions. On OK only the name is checked, through AcceptDefinitionName; both numbers are
 * taken as typed, with no range check. The entries are written into m_factor, and a row still
 * without an index gets a fresh one from NextFreshIndex before the dialog closes.
 */
#include "dialogs/settings/CMEPSettingsDialog_NewDemandFactor.h"

#include <utility>

#include "core/host/Units.h"
#include "dialogs/settings/ElectricalDefinitionForm.h"
#include "settings/TableIndexMarks.h"
#include "ui/dialogs/DialogLayout.h"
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
    return CreateDefinitionDialog(*this, "DemandFactor") &&
           BuildForm(
               *this,
               {TextLine(m_name, DialogTexts::Global("param_Name"), m_factor.Name),
                NumberLine(m_factorField, CaptionWithUnit(DialogTexts::Settings("DemandFactor"), GetPercentUnitMark(0)),
                           m_factor.Factor, RVEditRealKind::kNumber),
                NumberLine(m_additionalLoad,
                           CaptionWithUnit(DialogTexts::Settings("AdditionalLoad"), GetApparentPowerUnitMark(0)),
                           m_factor.AdditionalLoad, RVEditRealKind::kNumber)});
}

void CMEPSettingsDialog_NewDemandFactor::OnDefaultButton() {
    const TXString name = m_name.GetText();
    // A refused name returns before anything is written, so m_factor is unchanged and the dialog
    // stays open.
    if (!AcceptDefinitionName(name)) return;
    m_factor.Name = name;
    m_factor.Factor = m_factorField.GetValue(RVEditRealKind::kNumber);
    m_factor.AdditionalLoad = m_additionalLoad.GetValue(RVEditRealKind::kNumber);
    // -1 marks a new or duplicated row; the other factors and the highest issued index are what
    // NextFreshIndex works from.
    if (m_factor.Index == -1) m_factor.Index = NextFreshIndex(m_factors, m_issued);
    RVDialog::OnDefaultButton();
}

}  // namespace RVFC::RVUI
