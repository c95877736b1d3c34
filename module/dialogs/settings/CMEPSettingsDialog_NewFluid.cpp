#include "dialogs/settings/CMEPSettingsDialog_NewFluid.h"

#include <utility>

#include "rvfc/SDKLayer.h"
#include "sdk/SDKDialogs.h"
#include "ui/dialogs/DialogTexts.h"

namespace RVFC::RVUI {

using namespace Norvaskel;

namespace {
constexpr int16_t kFieldWidth = 25;
}  // namespace

CMEPSettingsDialog_NewFluid::CMEPSettingsDialog_NewFluid(Fluid fluid) {
    if (fluid.IsValid()) m_fluid = std::move(fluid);
    SetSavedSettingsKey(DialogTexts::SettingsCategory("/MEPSettings"), "NewFluid");
}

bool CMEPSettingsDialog_NewFluid::CreateDialogLayout() {
    if (!CreateDialog(TXString::LoadLocalized("MEPSettings", "NewFluid"), DialogTexts::Ok(), DialogTexts::Cancel(),
                      true, false, false))
        return false;
    SetDefaultButtonHelpText(DialogTexts::OkHelp());
    SetCancelButtonHelpText(DialogTexts::CancelHelp());
    const bool made = m_nameLabel.Create(this, TXString::LoadLocalized("Global", "param_Name"), kFieldWidth) &&
                      m_name.Create(this, m_fluid.Name, kFieldWidth, 1) &&
                      m_copyExisting.Create(this, TXString::LoadLocalized("MEPSettings", "dialog_CB_ExistingFluid")) &&
                      m_existingChoices.Create(this, kFieldWidth);
    if (!made) return false;
    PlaceFirst(m_nameLabel);
    PlaceRight(m_nameLabel, m_name, 0, 0);
    PlaceBelow(m_nameLabel, m_copyExisting, 0, 0);
    PlaceRight(m_copyExisting, m_existingChoices, 0, 0);
    return true;
}

void CMEPSettingsDialog_NewFluid::OnSetup() {
    RVDialog::OnSetup();
    if (m_fluid.IsValid()) {
        // A stored fluid keeps its rows; only its name is edited here.
        m_copyExisting.Show(false);
        m_existingChoices.Show(false);
        return;
    }
    m_existing = LoadFluids();
    for (const Fluid& fluid : m_existing) m_existingChoices.AddItem(fluid.Name);
}

void CMEPSettingsDialog_NewFluid::OnUpdateUI() {
    RVDialog::OnUpdateUI();
    m_existingChoices.Enable(m_copyExisting.GetState());
}

void CMEPSettingsDialog_NewFluid::OnDefaultButton() {
    const TXString name = m_name.GetText();
    if (name.IsEmpty()) {
        gSDK->ShowInformationAlert(TXString::LoadLocalized("Global", "Alert_GiveName_Title"), "", 0);
        return;
    }
    if (!m_fluid.IsValid() && m_copyExisting.GetState()) {
        // Read by position, and only a position the pull-down was filled with.
        const int32_t chosen = m_existingChoices.GetSelectedIndex();
        if (chosen >= 0 && static_cast<size_t>(chosen) < m_existing.size())
            m_fluid = m_existing[static_cast<size_t>(chosen)];
    }
    m_fluid.Name = name;
    RVDialog::OnDefaultButton();
}

}  // namespace RVFC::RVUI
