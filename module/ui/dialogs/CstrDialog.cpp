/*
 * Asks for one line of text in a single-field OK/Cancel dialog, keeping the text read on OK.
 */
#include "ui/dialogs/CstrDialog.h"

#include "ui/dialogs/DialogTexts.h"

namespace RVFC::RVUI {

using namespace Norvaskel;

CstrDialog::CstrDialog(const TXString& caption, const TXString& initialText)
    : m_caption(caption), m_initialText(initialText) {
    // The same key as CRealDialog, so the two dialogs share saved settings.
    SetSavedSettingsKey("strDialog", "strDialog");
}

bool CstrDialog::CreateDialogLayout() {
    if (!CreateDialog(m_caption, DialogTexts::Ok(), DialogTexts::Cancel(), false, false, false)) return false;
    if (!m_textField.Create(this, m_initialText, 30, 1)) return false;
    PlaceFirst(m_textField);
    return true;
}

void CstrDialog::OnDefaultButton() {
    RVDialog::OnDefaultButton();
    m_text = m_textField.GetText();
}

}  // namespace RVFC::RVUI
