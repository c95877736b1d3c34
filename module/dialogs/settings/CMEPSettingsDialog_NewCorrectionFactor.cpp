/*
 * Shows a form with name, description and factor, filled from the factor passed in. On OK the
 * entries are read and checked in turn, and they are written into m_factor only once all of them
 * pass. A refusal therefore leaves the factor as it came and the dialog open. The factor's index
 * is never touched here.
 */
#include "dialogs/settings/CMEPSettingsDialog_NewCorrectionFactor.h"

#include <utility>

#include "rvfc/SDKLayer.h"
#include "sdk/SDKDialogs.h"
#include "settings/DataTables.h"
#include "ui/dialogs/DialogLayout.h"
#include "ui/dialogs/DialogTexts.h"

namespace RVFC::RVUI {

using namespace Norvaskel;

namespace {

// Height of the description field, in text lines.
constexpr int16_t kDescriptionLines = 3;

using DialogTexts::Refuse;

}  // namespace

CMEPSettingsDialog_NewCorrectionFactor::CMEPSettingsDialog_NewCorrectionFactor(CorrectionFactor factor)
    : m_factor(std::move(factor)) {
    SetSavedSettingsKey(DialogTexts::SettingsCategory("/MEPSettings"), "NewCorrectionFactor");
}

bool CMEPSettingsDialog_NewCorrectionFactor::CreateDialogLayout() {
    return CreateOkCancelDialog(*this, DialogTexts::Global("param_Factor"), true, false) &&
           BuildForm(*this, {TextLine(m_name, DialogTexts::Global("param_Name"), m_factor.Name),
                             TextLine(m_description, DialogTexts::Global("param_Description"), m_factor.Description,
                                      kDescriptionLines),
                             NumberLine(m_factorField, DialogTexts::Global("param_Factor"), m_factor.Factor,
                                        RVEditRealKind::kNumber)});
}

void CMEPSettingsDialog_NewCorrectionFactor::OnDefaultButton() {
    const TXString name = m_name.GetText();
    const TXString description = m_description.GetText();
    const double factor = m_factorField.GetValue(RVEditRealKind::kNumber);
    // One alert at a time, for the first entry that fails.
    if (name.IsEmpty()) return Refuse("Global", "Alert_GiveName_Title");
    // Both texts are checked, since both go into the same stored row.
    if (!IsStorableTableText(name) || !IsStorableTableText(description))
        return Refuse("MEPSettings", "Alert_TextBreaksTable_Title");
    // Written as "not above 0" so that a value that is no number is refused too.
    if (!(factor > 0)) return Refuse("MEPSettings", "Alert_FactorNotPositive_Title");
    m_factor.Name = name;
    m_factor.Description = description;
    m_factor.Factor = factor;
    // Reached only after every check passed and all three entries were written.
    RVDialog::OnDefaultButton();
}

}  // namespace RVFC::RVUI
