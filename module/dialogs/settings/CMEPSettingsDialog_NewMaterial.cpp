#include "dialogs/settings/CMEPSettingsDialog_NewMaterial.h"

#include <algorithm>
#include <utility>

#include "rvfc/SDKLayer.h"
#include "sdk/SDKDialogs.h"
#include "settings/MaterialFolder.h"
#include "ui/dialogs/DialogTexts.h"

namespace RVFC::RVUI {

using namespace Norvaskel;

namespace {
constexpr int16_t kFieldWidth = 25;

void Refuse(const char* table, const char* key) {
    gSDK->ShowInformationAlert(TXString::LoadLocalized(table, key), "", 0);
}
}  // namespace

CMEPSettingsDialog_NewMaterial::CMEPSettingsDialog_NewMaterial(MaterialRecord material,
                                                               std::vector<TXString> namesInUse)
    : m_material(std::move(material)), m_namesInUse(std::move(namesInUse)) {
    SetSavedSettingsKey(DialogTexts::SettingsCategory("/MEPSettings"), "NewMaterial");
}

bool CMEPSettingsDialog_NewMaterial::CreateDialogLayout() {
    if (!CreateDialog(TXString::LoadLocalized("MEPSettings", "dialog_NewMaterialTitle"), DialogTexts::Ok(),
                      DialogTexts::Cancel(), true, false, false))
        return false;
    SetDefaultButtonHelpText(DialogTexts::OkHelp());
    SetCancelButtonHelpText(DialogTexts::CancelHelp());
    const bool made =
        m_nameLabel.Create(this, TXString::LoadLocalized("Global", "param_Name"), kFieldWidth) &&
        m_name.Create(this, m_material.Name, kFieldWidth, 1) &&
        m_roughnessLabel.Create(this, TXString::LoadLocalized("Global", "param_Roughness"), kFieldWidth) &&
        m_roughness.Create(this, m_material.Roughness, kFieldWidth, RVEditRealKind::kLength);
    if (!made) return false;
    PlaceFirst(m_nameLabel);
    PlaceRight(m_nameLabel, m_name, 0, 0);
    PlaceBelow(m_nameLabel, m_roughnessLabel, 0, 0);
    PlaceRight(m_roughnessLabel, m_roughness, 0, 0);
    return true;
}

void CMEPSettingsDialog_NewMaterial::OnDefaultButton() {
    const TXString name = m_name.GetText();
    if (name.IsEmpty()) return Refuse("Global", "Alert_GiveName_Title");
    if (!IsStorableMaterialName(name)) return Refuse("MEPSettings", "dialog_Alert_MaterialName");
    const bool taken = std::any_of(m_namesInUse.begin(), m_namesInUse.end(),
                                   [&](const TXString& other) { return other.EqualNoCase(name); });
    if (taken) return Refuse("MEPSettings", "dialog_Alert_MaterialNameInUse");
    m_material.Name = name;
    m_material.Roughness = m_roughness.GetValue(RVEditRealKind::kLength);
    RVDialog::OnDefaultButton();
}

}  // namespace RVFC::RVUI
