#pragma once
// The host SDK's small dialog that asks for one line of text under a label.
// Set to need a text, it keeps OK disabled while the field is empty. Its
// window position is not remembered.
#include "rvfc/ui/RVDialog.h"
#include "rvfc/ui/RVTextControls.h"

namespace RVFC::RVUI {

class CStandardEditTextBoxDlg : public RVDialog {
public:
    enum Item : int32_t { kLabel = 3, kText = 4 };

    CStandardEditTextBoxDlg(const TXString& title, const TXString& label, const TXString& initialText,
                            const TXString& okText, const TXString& cancelText, const TXString& helpText);

    void SetTextRequired(bool required) { m_textRequired = required; }
    // The text read on OK; empty until then.
    TXString GetText() const { return m_text; }

    bool CreateDialogLayout() override;
    void OnDefineDataExchange() override {}
    void OnUpdateUI() override;
    void OnDefaultButton() override;
    void OnClose() override {}

private:
    RVStaticTextCtrl m_label{kLabel};
    RVEditTextCtrl m_field{kText};
    TXString m_title;
    TXString m_labelText;
    TXString m_initialText;
    TXString m_okText;
    TXString m_cancelText;
    TXString m_helpText;
    TXString m_text;
    bool m_textRequired = false;
};

}  // namespace RVFC::RVUI
