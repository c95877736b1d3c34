#pragma once
// Lets the user select rows of a one-column list of texts. Base of dialogs
// that add their own items after the list.
#include <vector>

#include "rvfc/ui/RVListBrowserCtrl.h"
#include "ui/dialogs/EntryDialog.h"

namespace RVFC::RVUI {

class CSelectFromListDialog : public EntryDialog<CSelectFromListDialog> {
public:
    CSelectFromListDialog(const std::vector<TXString>& entries, TXString title);

    // The rows selected when OK was pressed, ascending; empty until then.
    std::vector<uint64_t> GetSelection() const { return m_selection; }

    bool CreateDialogLayout() override;
    void OnSetup() override;
    void OnDefaultButton() override;

    static constexpr int32_t kList = 3;

private:
    std::vector<TXString> m_entries;
    RVListBrowserCtrl m_list{kList};
    TXString m_title;
    std::vector<uint64_t> m_selection;
};

}  // namespace RVFC::RVUI
