#include "dialogs/settings/CMEPSettingsDialog_NewCorrectionFactor.h"

#include <utility>

#include "rvfc/SDKLayer.h"
#include "sdk/SDKDialogs.h"
#include "settings/DataTables.h"
#include "ui/dialogs/DialogTexts.h"

namespace RVFC::RVUI {

using namespace Norvaskel;

namespace {

constexpr int16_t kFieldWidth = 25;
constexpr int16_t kDescriptionLines = 3;

void Refuse(const char* table, const char* key) {
    gSDK->ShowInformationAlert(TXString::LoadLocalized(table, key), "", 0);
}

}  // namespace

CMEPSettingsDialog_NewCorrectionFactor::CMEPSettingsDialog_NewCorrectionFactor(CorrectionFactor factor)
    : m_factor(std::move(factor)) {
    SetSavedSettingsKey(DialogTexts::SettingsCategory("/MEPSettings"), "NewCorrectionFactor");
}

bool CMEPSettingsDialog_NewCorrectionFactor::CreateDialogLayout() {
    if (!CreateDialog(TXString::LoadLocalized("Global", "param_Factor"), DialogTexts::Ok(), DialogTexts::Cancel(), true,
                      false, false))
        return false;
    SetDefaultButtonHelpText(DialogTexts::OkHelp());
    SetCancelButtonHelpText(DialogTexts::CancelHelp());
    const bool made =
        m_nameLabel.Create(this, TXString::LoadLocalized("Global", "param_Name"), kFieldWidth) &&
        m_name.Create(this, m_factor.Name, kFieldWidth, 1) &&
        m_descriptionLabel.Create(this, TXString::LoadLocalized("Global", "param_Description"), kFieldWidth) &&
        m_description.Create(this, m_factor.Description, kFieldWidth, kDescriptionLines) &&
        m_factorLabel.Create(this, TXString::LoadLocalized("Global", "param_Factor"), kFieldWidth) &&
        m_factorField.Create(this, m_factor.Factor, kFieldWidth, RVEditRealKind::kNumber);
    if (!made) return false;
    PlaceFirst(m_nameLabel);
    PlaceRight(m_nameLabel, m_name, 0, 0);
    PlaceBelow(m_nameLabel, m_descriptionLabel, 0, 0);
    PlaceRight(m_descriptionLabel, m_description, 0, 0);
    PlaceBelow(m_descriptionLabel, m_factorLabel, 0, 0);
    PlaceRight(m_factorLabel, m_factorField, 0, 0);
    return true;
}

void CMEPSettingsDialog_NewCorrectionFactor::OnDefaultButton() {
    const TXString name = m_name.GetText();
    const TXString description = m_description.GetText();
    const double factor = m_factorField.GetValue(RVEditRealKind::kNumber);
    // One alert at a time, for the first entry that fails.
    if (name.IsEmpty()) return Refuse("Global", "Alert_GiveName_Title");
    if (!IsStorableTableText(name) || !IsStorableTableText(description))
        return Refuse("MEPSettings", "Alert_TextBreaksTable_Title");
    // Written as "not above 0" so that a value that is no number is refused too.
    if (!(factor > 0)) return Refuse("MEPSettings", "Alert_FactorNotPositive_Title");
    m_factor.Name = name;
    m_factor.Description = description;
    m_factor.Factor = factor;
    RVDialog::OnDefaultButton();
}

}  // namespace RVFC::RVUI
