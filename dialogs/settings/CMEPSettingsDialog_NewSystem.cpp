#include "dialogs/settings/CMEPSettingsDialog_NewSystem.h"

#include <algorithm>
#include <string>

#include "rvfc/SDKLayer.h"
#include "settings/FamilyTypes.h"
#include "settings/MEPSystems.h"
#include "ui/dialogs/DialogTexts.h"

namespace RVFC::RVUI {

using namespace Norvaskel;

namespace {

TXString Title(int32_t discipline) {
    switch (discipline) {
        case 1:
            return TXString::LoadLocalized("CreateSystem", "menu1");
        case 2:
            return TXString::LoadLocalized("CreateSystem", "menu2");
        case 3:
            return TXString::LoadLocalized("CreateSystem", "menu3");
        default:
            return {};
    }
}

}  // namespace

CMEPSettingsDialog_NewSystem::CMEPSettingsDialog_NewSystem(int32_t discipline, bool offerOpenInSystemEditor)
    : m_discipline(discipline), m_offered(offerOpenInSystemEditor), m_familyTypes(LoadFamilyTypes(discipline)) {
    SetSavedSettingsKey(DialogTexts::SettingsCategory("/MEPSettings"), "NewSystem");
}

bool CMEPSettingsDialog_NewSystem::CreateDialogLayout() {
    if (m_discipline < 1 || m_discipline > 3) return false;
    if (!CreateDialog(Title(m_discipline), DialogTexts::Ok(), DialogTexts::Cancel(), true, true, true)) return false;
    SetDefaultButtonHelpText(DialogTexts::OkHelp());
    SetCancelButtonHelpText(DialogTexts::CancelHelp());
    const bool made = m_group.Create(this, TXString::LoadLocalized("Global", "param_System"), true) &&
                      m_familyTypeLabel.Create(this, TXString::LoadLocalized("Global", "param_FamilyType"), 25) &&
                      m_familyType.Create(this, 25) &&
                      m_nameLabel.Create(this, TXString::LoadLocalized("Global", "param_Name"), 25) &&
                      m_name.Create(this, m_system.Name, 25, 1) &&
                      m_open.Create(this, TXString::LoadLocalized("MEPSettings", "OpenInSystemEditor"));
    if (!made) return false;
    PlaceFirst(m_group);
    m_group.PlaceFirst(m_familyTypeLabel);
    PlaceRight(m_familyTypeLabel, m_familyType, 0, 0);
    PlaceBelow(m_familyTypeLabel, m_nameLabel, 0, 0);
    PlaceRight(m_nameLabel, m_name, 0, 0);
    if (m_offered) PlaceBelow(m_group, m_open, 0, 0);
    return true;
}

void CMEPSettingsDialog_NewSystem::OnSetup() {
    RVDialog::OnSetup();
    for (const FamilyTypeRecord& type : m_familyTypes) m_familyType.AddItem(type.Name);
    if (!m_familyTypes.empty()) m_familyType.SelectIndex(0);
    GenerateName();
}

const FamilyTypeRecord* CMEPSettingsDialog_NewSystem::SelectedFamilyType() const {
    const int32_t at = m_familyType.GetSelectedIndex();
    if (m_familyTypes.empty()) return nullptr;
    return &m_familyTypes[at >= 0 && static_cast<size_t>(at) < m_familyTypes.size() ? static_cast<size_t>(at) : 0];
}

void CMEPSettingsDialog_NewSystem::GenerateName() {
    const FamilyTypeRecord* type = SelectedFamilyType();
    if (!type) return;
    m_system.FamilyType = type->Id;
    m_system.Family = type->Family;
    GenerateSystemName(m_discipline, m_system);
    m_name.SetText(m_system.Name);
}

void CMEPSettingsDialog_NewSystem::OnDefaultButton() {
    std::string name = m_name.GetText().str();
    std::replace(name.begin(), name.end(), '-', '_');
    if (name.empty()) {
        // The dialog stays open until the system has a name.
        gSDK->ShowInformationAlert(TXString::LoadLocalized("Global", "Alert_GiveName_Title"), "", 0);
        return;
    }
    m_system.Name = name;
    if (const FamilyTypeRecord* type = SelectedFamilyType()) {
        m_system.FamilyType = type->Id;
        m_system.Family = type->Family;
    }
    m_openInSystemEditor = m_offered && m_open.GetState();
    RVDialog::OnDefaultButton();
}

}  // namespace RVFC::RVUI
