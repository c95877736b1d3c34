#pragma once
// Lists the comments of one void, newest first, with date, author and text.
// The current user can add a comment, and edit or remove the comments this
// user wrote: Edit and Remove both check that the comment is the user's, not
// only the buttons' state. Every change is written to the void at once (into
// the undo step that is open); OK and Cancel only close. The void is the only
// copy that counts: the comments are read again for every fill and change.
// The Duplicate button is made but not placed, and changes nothing.
#include <cstdint>
#include <vector>

#include "rvfc/ui/RVButtonControls.h"
#include "rvfc/ui/RVListBrowserCtrl.h"
#include "ui/dialogs/EntryDialog.h"
#include "voids/VoidRecords.h"

namespace RVFC::RVUI {

class CMEPSettingsDialog_ManageVoidComments : public EntryDialog<CMEPSettingsDialog_ManageVoidComments> {
public:
    explicit CMEPSettingsDialog_ManageVoidComments(RVHandle voidObject);

    bool CreateDialogLayout() override;
    void OnSetup() override;
    void OnUpdateUI() override;

    static void BuildEventHandlers(CDialogEventHandlerTable<CMEPSettingsDialog_ManageVoidComments>& table);

    enum Item : int32_t { kAdd = 7, kEdit = 8, kDuplicate = 9, kRemove = 10, kList = 38 };

private:
    void OnButton(int32_t itemId);
    void FillList();
    // The position in the stored comments of the one selected row; -1 when
    // not exactly one row is selected.
    [[nodiscard]] int32_t SelectedComment(size_t count) const;
    [[nodiscard]] bool OwnedByCurrentUser(const Norvaskel::VoidCommentRecord& comment) const;

    RVHandle m_void;
    std::vector<Norvaskel::VoidOwnerRecord> m_owners;
    Norvaskel::VoidOwnerRecord m_current;
    std::vector<Norvaskel::VoidCommentRecord> m_comments;

    RVListBrowserCtrl m_list{kList};
    RVImageButtonCtrl m_add{kAdd};
    RVImageButtonCtrl m_edit{kEdit};
    RVImageButtonCtrl m_duplicate{kDuplicate};
    RVImageButtonCtrl m_remove{kRemove};
};

}  // namespace RVFC::RVUI
