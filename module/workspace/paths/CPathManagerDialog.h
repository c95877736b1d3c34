#pragma once
// The path manager dialog: the user switches path management on for the
// document, chooses the project's global folder, and decides per file dialog
// whether it is managed and how its folder is formed. OK stores everything
// in the document and applies it to the user's saved settings; Cancel
// changes nothing. Row i of the list always shows node i of the manager.
#include <vector>

#include "rvfc/ui/RVButtonControls.h"
#include "rvfc/ui/RVGroupControls.h"
#include "rvfc/ui/RVHandlerTableDialog.h"
#include "rvfc/ui/RVListBrowserCtrl.h"
#include "rvfc/ui/RVTextControls.h"
#include "workspace/paths/cPathManager.h"

namespace RVFC::RVUI {

class CPathManagerDialog : public RVHandlerTableDialog<CPathManagerDialog> {
public:
    enum Item : int32_t {
        kEnable = 3,
        kProjectGroup = 4,
        kPathField = 5,
        kChooseFolder = 6,
        kList = 7,
        kFilter = 8,
    };
    enum Column : int32_t {
        kTitleColumn = 0,
        kOwnerColumn = 1,
        kActiveColumn = 2,
        kModeColumn = 3,
        kRelativeColumn = 4,
        kPathColumn = 5,
    };

    CPathManagerDialog();

    bool CreateDialogLayout() override;
    void OnSetup() override;
    void OnUpdateUI() override;
    void OnDefineDataExchange() override;
    void OnDefaultButton() override;

    static void BuildEventHandlers(CDialogEventHandlerTable<CPathManagerDialog>& table);

    void RefreshRow(int32_t row);
    void ColourRow(int32_t row);

    const Norvaskel::cPathManager& GetManager() const { return m_manager; }
    // What OK applied to the host; empty before OK.
    const Norvaskel::PathApplyPlan& GetApplied() const { return m_applied; }

private:
    static void ChooseFolderEvent(CPathManagerDialog* dialog, int32_t item, RVDialogEventArgs& args);
    static void ListEvent(CPathManagerDialog* dialog, int32_t item, RVListBrowserEventArgs& args);
    void OnChooseFolder();
    void OnListBrowserClick(int32_t kind, int32_t row, int32_t column);
    void OnListBrowserData(int32_t kind, int32_t row, int32_t column);
    // The mode whose name the text is (ignoring case); -1 for none.
    int32_t ModeOfName(const TXString& text) const;
    // The rows an edit of (row, column) went to: the selected rows whose cell
    // is edited as that one is.
    std::vector<int32_t> EditedRows(int32_t row, int32_t column) const;
    std::vector<int32_t> SelectedRows() const;
    void AddNodeRow(const Norvaskel::PathManagerNode& node);

    RVCheckButtonCtrl m_enable{kEnable};
    RVGroupBoxCtrl m_projectGroup{kProjectGroup};
    RVEditTextCtrl m_pathField{kPathField};
    RVPushButtonCtrl m_chooseFolder{kChooseFolder};
    RVListBrowserCtrl m_list{kList};
    RVSearchBoxCtrl m_filter{kFilter};
    Norvaskel::cPathManager m_manager;
    int32_t m_noImage = -1;
    int32_t m_yesImage = -1;
    std::vector<TXString> m_modeNames;
    TXString m_filterText;
    Norvaskel::PathApplyPlan m_applied;
};

}  // namespace RVFC::RVUI
