#include "ui/dialogs/CAlignmentDialog.h"

#include "ui/dialogs/DialogTexts.h"

namespace RVFC::RVUI {

using namespace Norvaskel;

CAlignmentDialog::CAlignmentDialog(int32_t alignment) : m_alignment(alignment) {
    SetSavedSettingsKey("AlignmentDialog", "AlignmentDialog");
}

bool CAlignmentDialog::CreateDialogLayout() {
    if (!CreateDialog(DialogTexts::Global("param_Alignment"), DialogTexts::Ok(), DialogTexts::Cancel(), false, false,
                      false))
        return false;
    if (!m_frame.Create(this, {}, true)) return false;
    for (RVRadioButtonCtrl& button : m_buttons)
        if (!button.Create(this, {})) return false;

    PlaceFirst(m_frame);
    m_frame.PlaceFirst(m_buttons[0]);
    // Each row starts below the row above; its buttons follow to the right.
    for (size_t i = 1; i < m_buttons.size(); ++i) {
        if (i % 3 == 0)
            PlaceBelow(m_buttons[i - 3], m_buttons[i], 0, 0);
        else
            PlaceRight(m_buttons[i - 1], m_buttons[i], 0, 0);
    }
    return true;
}

void CAlignmentDialog::OnSetup() {
    for (RVRadioButtonCtrl& button : m_buttons)
        if (CodeOfItem(button.GetControlID()) == m_alignment) button.SetState(true);
    RVDialog::OnSetup();
}

void CAlignmentDialog::OnDefaultButton() {
    // The last button that is on wins; with none on the code stays.
    for (const RVRadioButtonCtrl& button : m_buttons)
        if (button.GetState()) m_alignment = CodeOfItem(button.GetControlID());
    RVDialog::OnDefaultButton();
}

}  // namespace RVFC::RVUI
