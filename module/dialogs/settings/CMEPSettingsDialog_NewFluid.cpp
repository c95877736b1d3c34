/*
 * Names one piping fluid: the constructor keeps a passed fluid only when it is valid, OnSetup
 * offers a copy source only for a new fluid, and OnDefaultButton writes the name into m_fluid,
 * which GetFluid returns.
 */
#include "dialogs/settings/CMEPSettingsDialog_NewFluid.h"

#include <utility>

#include "rvfc/SDKLayer.h"
#include "sdk/SDKDialogs.h"
#include "ui/dialogs/DialogLayout.h"
#include "ui/dialogs/DialogSizes.h"
#include "ui/dialogs/DialogTexts.h"

namespace RVFC::RVUI {

using namespace Norvaskel;

namespace {
using Norvaskel::DialogSizes::kFieldWidth;
}  // namespace

CMEPSettingsDialog_NewFluid::CMEPSettingsDialog_NewFluid(Fluid fluid) {
    // An invalid fluid leaves m_fluid at its default, which makes the dialog add a new fluid.
    if (fluid.IsValid()) m_fluid = std::move(fluid);
    SetSavedSettingsKey(DialogTexts::SettingsCategory("/MEPSettings"), "NewFluid");
}

bool CMEPSettingsDialog_NewFluid::CreateDialogLayout() {
    if (!CreateOkCancelDialog(*this, DialogTexts::Settings("NewFluid"), true, false)) return false;
    LayoutTable rows;
    AddForm(rows, First(),
            {TextLine(m_name, DialogTexts::Global("param_Name"), m_fluid.Name),
             {{.control = &m_copyExisting, .text = DialogTexts::Settings("dialog_CB_ExistingFluid")},
              {.control = &m_existingChoices, .width = kFieldWidth}}});
    return BuildLayout(*this, rows);
}

void CMEPSettingsDialog_NewFluid::OnSetup() {
    RVDialog::OnSetup();
    if (m_fluid.IsValid()) {
        // A stored fluid keeps its rows; only its name is edited here.
        m_copyExisting.Show(false);
        m_existingChoices.Show(false);
        return;
    }
    // Loaded only for a new fluid, so m_existing stays empty when renaming.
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
        // Returns without closing, so the dialog waits for a name.
        DialogTexts::Refuse("Global", "Alert_GiveName_Title");
        return;
    }
    if (!m_fluid.IsValid() && m_copyExisting.GetState()) {
        // Read by position, and only a position the pull-down was filled with.
        const int32_t chosen = m_existingChoices.GetSelectedIndex();
        // The whole fluid is copied, index and rows included, and its name is then overwritten;
        // without a valid position the default fluid stays.
        if (chosen >= 0 && static_cast<size_t>(chosen) < m_existing.size())
            m_fluid = m_existing[static_cast<size_t>(chosen)];
    }
    m_fluid.Name = name;
    RVDialog::OnDefaultButton();
}

}  // namespace RVFC::RVUI
