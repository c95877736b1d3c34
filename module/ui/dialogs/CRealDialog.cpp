/*
 * Asks for a real number in a one-field OK/Cancel dialog and answers the model's number questions
 * with it: Ask builds the dialog, runs it, and gives the value read on OK.
 */
#include "ui/dialogs/CRealDialog.h"

#include "ui/dialogs/DialogTexts.h"

namespace RVFC::RVUI {

using namespace Norvaskel;

CRealDialog::CRealDialog(const TXString& caption, double initialValue, int32_t valueKind)
    : m_caption(caption), m_initialValue(initialValue), m_valueKind(valueKind) {
    // The same key as CstrDialog, so the two dialogs share saved settings.
    SetSavedSettingsKey("strDialog", "strDialog");
}

bool CRealDialog::CreateDialogLayout() {
    if (!CreateDialog(m_caption, DialogTexts::Ok(), DialogTexts::Cancel(), false, false, false)) return false;
    if (!m_valueField.Create(this, m_initialValue, 10, m_valueKind)) return false;
    PlaceFirst(m_valueField);
    return true;
}

void CRealDialog::OnDefaultButton() {
    RVDialog::OnDefaultButton();
    // Read only here, so GetValue stays 0 after Cancel.
    m_value = m_valueField.GetValue(m_valueKind);
}

std::optional<double> DialogNumberQuestion::Ask(const TXString& caption, double prefilled, NumberKind kind) const {
    CRealDialog dialog(caption, prefilled, static_cast<int32_t>(kind));
    if (dialog.RunDialog({}) != RVDialogEvent::kOK) return std::nullopt;
    return dialog.GetValue();
}

}  // namespace RVFC::RVUI
