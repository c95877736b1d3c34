#pragma once
// Chooses the record format of a new rule: one of the document's visible
// plain formats from the pull-down, or, with its first item, a name typed in
// (a format that may be made later). OK stays disabled until a name is given.
#include "rvfc/ui/RVDialog.h"
#include "rvfc/ui/RVPullDownMenuCtrl.h"
#include "rvfc/ui/RVTextControls.h"

namespace RVFC::RVUI {

class CDialog_AddRecord : public RVDialog {
public:
    CDialog_AddRecord();

    bool CreateDialogLayout() override;
    void OnSetup() override;
    void OnUpdateUI() override;
    void OnDefineDataExchange() override {}
    void OnDefaultButton() override;

    // The name chosen; empty until OK.
    const TXString& GetChosenName() const { return m_chosen; }

    enum Item : int32_t { kName = 3, kFormats = 4 };

private:
    RVPullDownMenuCtrl m_formats{kFormats};
    RVEditTextCtrl m_name{kName};
    TXString m_chosen;
};

}  // namespace RVFC::RVUI
