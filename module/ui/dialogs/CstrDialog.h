#pragma once
// Asks for one line of text.
#include "rvfc/ui/RVDialog.h"
#include "rvfc/ui/RVTextControls.h"

namespace RVFC::RVUI {

class CstrDialog : public RVDialog {
public:
    CstrDialog(const TXString& caption, const TXString& initialText);

    // The text read on OK; empty until then.
    TXString GetText() const { return m_text; }

    bool CreateDialogLayout() override;
    void OnDefineDataExchange() override {}
    void OnDefaultButton() override;
    // Its position is not remembered.
    void OnClose() override {}

private:
    RVEditTextCtrl m_textField{3};
    TXString m_caption;
    TXString m_initialText;
    TXString m_text;
};

}  // namespace RVFC::RVUI
