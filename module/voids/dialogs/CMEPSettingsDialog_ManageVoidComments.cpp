/*
 * Shows the comments of one void in a three-column list (date, author, text), newest first, and
 * lets the current user add comments and edit or remove their own. FillList reads the comments
 * from the void and keeps them in m_comments. OnUpdateUI uses that kept copy to enable Edit and
 * Remove. OnButton reads the comments from the void again, applies the one change, saves the whole
 * list back and refills. SelectedComment turns a list row into a position in the stored order,
 * which is the reverse of the shown order.
 */
#include "voids/dialogs/CMEPSettingsDialog_ManageVoidComments.h"

#include "ui/dialogs/ControlHandlers.h"
#include "ui/dialogs/DefinitionTable.h"
#include "ui/dialogs/DialogLayout.h"
#include "ui/dialogs/DialogTexts.h"
#include "voids/VoidNames.h"
#include "voids/VoidStorage.h"
#include "voids/dialogs/CMEPSettingsDialog_NewComment.h"

namespace RVFC::RVUI {

using namespace Norvaskel;

CMEPSettingsDialog_ManageVoidComments::CMEPSettingsDialog_ManageVoidComments(RVHandle voidObject)
    : m_void(voidObject), m_owners(LoadVoidOwners()) {
    SetSavedSettingsKey(DialogTexts::SettingsCategory("/MEPSettings"), "VoidComments");
    // Every edit and removal compares the comment's author identity with this owner, ignoring
    // case.
    m_current = GetOrAddVoidOwner(m_owners, TXString());
}

void CMEPSettingsDialog_ManageVoidComments::BuildEventHandlers(
    CDialogEventHandlerTable<CMEPSettingsDialog_ManageVoidComments>& table) {
    // Only these four buttons get a handler; Duplicate is among them although it is never placed.
    for (const int32_t button : {kAdd, kEdit, kDuplicate, kRemove})
        CallOnControl<&CMEPSettingsDialog_ManageVoidComments::OnButton>(table, button);
}

bool CMEPSettingsDialog_ManageVoidComments::CreateDialogLayout() {
    if (!CreateOkCancelDialog(*this, DialogTexts::Global("param_ManageComments"), true, false)) return false;
    LayoutTable rows{{.control = &m_list, .place = First(), .width = 75, .height = 15}};
    AddDefinitionButtons(
        rows, Below(m_list),
        {{&m_add, DefinitionAction::kAdd}, {&m_edit, DefinitionAction::kEdit}, {&m_remove, DefinitionAction::kRemove}},
        std::nullopt);
    // Duplicate is made for its item id but not offered.
    AddPart(rows, {{.control = &m_duplicate, .text = "Norvaskel/Images/Dialog/Duplicate.png"}}, false);
    return BuildLayout(*this, rows);
}

void CMEPSettingsDialog_ManageVoidComments::OnSetup() {
    RVDialog::OnSetup();
    m_list.EnableSorting(false);
    const auto column = [&](const char* key, int16_t width) {
        const TXString title = DialogTexts::Global(key);
        m_list.AddColumn(title, title, width);
    };
    column("param_Date", 100);
    column("param_owner", 50);
    column("param_Comment", 300);
    FillList();
}

void CMEPSettingsDialog_ManageVoidComments::FillList() {
    m_list.DeleteAllRows();
    m_comments = LoadVoidComments(m_void);
    // Row r shows the comment at count - 1 - r: the newest first.
    for (auto it = m_comments.rbegin(); it != m_comments.rend(); ++it) {
        const TXString date = FormatTimestamp(it->ShownTimestamp(), "%Y-%m-%d");
        // A negative row means no row was added, and that comment is skipped.
        const int32_t row = m_list.AddRow(date, 0);
        if (row < 0) continue;
        m_list.GetCell(row, 0).SetText(date);
        m_list.GetCell(row, 1).SetText(GetVoidOwnerDisplayName(GetOrAddVoidOwner(m_owners, it->identity)));
        m_list.GetCell(row, 2).SetText(it->text);
    }
}

int32_t CMEPSettingsDialog_ManageVoidComments::SelectedComment(size_t count) const {
    std::vector<uint64_t> rows;
    m_list.GetSelectedRows(rows);
    // With 3 comments, row 0 gives stored position 2 (the last stored, shown first) and row 2
    // gives 0. A row at or past the count, or any selection other than exactly one row, gives -1.
    if (rows.size() != 1 || rows[0] >= count) return -1;
    return static_cast<int32_t>(count - 1 - rows[0]);
}

bool CMEPSettingsDialog_ManageVoidComments::OwnedByCurrentUser(const VoidCommentRecord& comment) const {
    return comment.identity.EqualNoCase(m_current.identity);
}

void CMEPSettingsDialog_ManageVoidComments::OnButton(int32_t itemId) {
    if (itemId == kAdd) {
        CMEPSettingsDialog_NewComment dialog(m_current, VoidCommentRecord());
        // Only an answer of 1 adds the comment. An invalid comment is dropped, but the list is
        // refilled either way.
        if (dialog.RunDialog({}) != 1) return;
        const VoidCommentRecord comment = dialog.GetComment();
        if (comment.IsValid()) AddVoidComment(m_void, comment);
        FillList();
        return;
    }
    // The comments as the void holds them now, whatever the list shows.
    std::vector<VoidCommentRecord> comments = LoadVoidComments(m_void);
    // The selection is mapped against the freshly read count, not the count of the last fill.
    const int32_t selected = SelectedComment(comments.size());
    if (selected < 0) return;
    VoidCommentRecord& comment = comments[static_cast<size_t>(selected)];
    switch (itemId) {
        case kEdit: {
            const VoidOwnerRecord author = GetOrAddVoidOwner(m_owners, comment.identity);
            // Edit repeats the ownership check itself, comparing identities without case, as
            // OwnedByCurrentUser does.
            if (!author.identity.EqualNoCase(m_current.identity)) {
                FillList();  // shows the void as it is
                return;
            }
            CMEPSettingsDialog_NewComment dialog(author, comment);
            if (dialog.RunDialog({}) != 1) return;
            // The edited comment replaces the old one at the same stored position, so the order is
            // kept.
            comment = dialog.GetComment();
            break;
        }
        case kRemove:
            // Checked here too: a comment of another user stays, whatever
            // state the button was in when the event came.
            if (!OwnedByCurrentUser(comment)) {
                FillList();
                return;
            }
            // `selected` is already the stored position, so this removes exactly the chosen
            // comment.
            comments.erase(comments.begin() + selected);
            break;
        default:  // Duplicate: the comments are read again, nothing changes
            FillList();
            return;
    }
    // The whole list is written back, not only the changed comment.
    SaveVoidComments(m_void, comments);
    FillList();
}

void CMEPSettingsDialog_ManageVoidComments::OnUpdateUI() {
    RVDialog::OnUpdateUI();
    const int32_t selected = SelectedComment(m_comments.size());
    // Uses the copy from the last fill, so the buttons follow what the list shows, while OnButton
    // checks again against the void.
    const bool mine = selected >= 0 && OwnedByCurrentUser(m_comments[static_cast<size_t>(selected)]);
    m_edit.Enable(mine);
    m_remove.Enable(mine);
}

}  // namespace RVFC::RVUI
