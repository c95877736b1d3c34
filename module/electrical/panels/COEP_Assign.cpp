/*
 * Runs the panel choice for the selected circuits. The constructor keeps its own copy of the
 * panels and the current PanelID. OnSetup fills the pull-down with "Unassigned" at index 0 and
 * panel i at index i + 1. OnDefaultButton maps the selection back through that same offset and
 * then lets the base class close the dialog.
 */
#include "electrical/panels/COEP_Assign.h"

#include <utility>

#include "ui/dialogs/DialogTexts.h"

namespace Norvaskel {
namespace {

// One width shared by the caption and the pull-down.
constexpr int16_t kWidth = 25;

}  // namespace

COEP_Assign::COEP_Assign(std::vector<PanelInfo> panels, int32_t panelID)
    : m_panels(std::move(panels)), m_panelID(panelID) {
    SetSavedSettingsKey(DialogTexts::SettingsCategory("/MEPSettings"), "OEPAssignment");
}

bool COEP_Assign::CreateDialogLayout() {
    if (!CreateDialog("Assign panel", DialogTexts::Ok(), DialogTexts::Cancel(), true, false, false)) return false;
    SetDefaultButtonHelpText(DialogTexts::OkHelp());
    SetCancelButtonHelpText(DialogTexts::CancelHelp());
    if (!m_caption.Create(this, "Panel", kWidth) || !m_panel.Create(this, kWidth)) return false;
    PlaceFirst(m_caption);
    PlaceRight(m_caption, m_panel, 0, 0);
    return true;
}

void COEP_Assign::OnSetup() {
    RVDialog::OnSetup();
    m_panel.AddItem("Unassigned");
    // "Unassigned" stays selected when m_panelID is -1 or matches no panel; otherwise the first
    // panel with that PanelID replaces it in the loop.
    m_panel.SelectIndex(0);
    bool found = false;
    for (size_t i = 0; i < m_panels.size(); ++i) {
        m_panel.AddItem(m_panels[i].PanelName);
        // By place, not by name: panels may share a name.
        if (!found && m_panelID != -1 && m_panels[i].PanelID == m_panelID) {
            m_panel.SelectIndex(static_cast<int32_t>(i) + 1);
            found = true;
        }
    }
}

void COEP_Assign::OnDefaultButton() {
    // Reset first, so index 0 or any index outside 1..size reads as no panel; with three panels,
    // index 2 gives m_panels[1].PanelID.
    m_panelID = -1;
    const int32_t chosen = m_panel.GetSelectedIndex();
    if (chosen >= 1 && static_cast<size_t>(chosen) <= m_panels.size())
        m_panelID = m_panels[static_cast<size_t>(chosen) - 1].PanelID;
    RVDialog::OnDefaultButton();
}

}  // namespace Norvaskel
