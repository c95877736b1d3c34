/*
 * A dialog with one label and one edit field. The layout puts the label first and the field
 * beneath it. OnUpdateUI can keep the default button disabled while the field is empty, and
 * pressing that button copies the field's text into m_text.
 */
#include "rvfc/ui/CStandardEditTextBoxDlg.h"

namespace RVFC::RVUI {

CStandardEditTextBoxDlg::CStandardEditTextBoxDlg(const TXString& title, const TXString& label,
                                                 const TXString& initialText, const TXString& okText,
                                                 const TXString& cancelText, const TXString& helpText)
    : m_title(title),
      m_labelText(label),
      m_initialText(initialText),
      m_okText(okText),
      m_cancelText(cancelText),
      m_helpText(helpText) {}

bool CStandardEditTextBoxDlg::CreateDialogLayout() {
    if (!CreateDialog(m_title, m_okText, m_cancelText, false, false, false)) return false;
    // Any failure to create an item aborts the layout with false.
    if (!m_label.Create(this, m_labelText, 30) || !m_field.Create(this, m_initialText, 30, 1)) return false;
    if (!m_helpText.IsEmpty()) m_field.SetHelpText(m_helpText);
    PlaceFirst(m_label);
    PlaceBelow(m_label, m_field, 0, 0);
    return true;
}

void CStandardEditTextBoxDlg::OnUpdateUI() {
    RVDialog::OnUpdateUI();
    if (m_textRequired) EnableDefaultButton(!m_field.GetText().IsEmpty());
}

void CStandardEditTextBoxDlg::OnDefaultButton() {
    // The text is read before the base handler runs, so m_text holds the field's final text.
    m_text = m_field.GetText();
    RVDialog::OnDefaultButton();
}

}  // namespace RVFC::RVUI
