#include "dialogs/settings/CMEPSettingsDialog_NewLevel.h"

#include <utility>

#include "rvfc/SDKLayer.h"
#include "sdk/SDKDialogs.h"
#include "ui/dialogs/DialogTexts.h"

namespace RVFC::RVUI {

using namespace Norvaskel;

namespace {
constexpr int16_t kFieldWidth = 25;
}  // namespace

CMEPSettingsDialog_NewLevel::CMEPSettingsDialog_NewLevel(CustomLevel level) : m_level(std::move(level)) {
    SetSavedSettingsKey(DialogTexts::SettingsCategory("/MEPSettings"), "NewLevel");
}

bool CMEPSettingsDialog_NewLevel::CreateDialogLayout() {
    if (!CreateDialog(TXString::LoadLocalized("MEPSettings", "NewReferenceLevel"), DialogTexts::Ok(),
                      DialogTexts::Cancel(), true, false, false))
        return false;
    SetDefaultButtonHelpText(DialogTexts::OkHelp());
    SetCancelButtonHelpText(DialogTexts::CancelHelp());
    const bool made = m_nameLabel.Create(this, TXString::LoadLocalized("Global", "param_Name"), kFieldWidth) &&
                      m_name.Create(this, m_level.Name, kFieldWidth, 1) &&
                      m_heightLabel.Create(this, TXString::LoadLocalized("Global", "param_Height"), kFieldWidth) &&
                      m_height.Create(this, m_level.Offset, kFieldWidth, RVEditRealKind::kLength);
    if (!made) return false;
    PlaceFirst(m_nameLabel);
    PlaceRight(m_nameLabel, m_name, 0, 0);
    PlaceBelow(m_nameLabel, m_heightLabel, 0, 0);
    PlaceRight(m_heightLabel, m_height, 0, 0);
    return true;
}

void CMEPSettingsDialog_NewLevel::OnDefaultButton() {
    const TXString name = m_name.GetText();
    if (name.IsEmpty()) {
        gSDK->ShowInformationAlert(TXString::LoadLocalized("Global", "Alert_GiveName_Title"), "", 0);
        return;
    }
    m_level.Name = name;
    m_level.Offset = m_height.GetValue(RVEditRealKind::kLength);
    RVDialog::OnDefaultButton();
}

}  // namespace RVFC::RVUI
