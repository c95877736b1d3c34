#pragma once
// Edits the text of one void comment and shows its author. OK refuses an
// empty text or an author without identity with an alert and stays open. A
// new comment (never dated) takes the time of OK as its date; an edited one
// keeps its date, by which the exchange file matches it, and takes the time
// of OK as its edit date. Either takes the author's present name and company.
#include "rvfc/ui/RVTextControls.h"
#include "ui/dialogs/DialogLayout.h"
#include "ui/dialogs/EntryDialog.h"
#include "voids/VoidRecords.h"

namespace RVFC::RVUI {

class CMEPSettingsDialog_NewComment : public EntryDialog<CMEPSettingsDialog_NewComment> {
public:
    CMEPSettingsDialog_NewComment(const Norvaskel::VoidOwnerRecord& author,
                                  const Norvaskel::VoidCommentRecord& comment);

    bool CreateDialogLayout() override;
    void OnSetup() override;
    void OnDefaultButton() override;

    static void BuildEventHandlers(CDialogEventHandlerTable<CMEPSettingsDialog_NewComment>& /*table*/) {}

    Norvaskel::VoidCommentRecord GetComment() const { return m_comment; }

    enum Item : int32_t { kAuthorLabel = 3, kAuthor = 4, kTextLabel = 5, kText = 6 };

private:
    Norvaskel::VoidCommentRecord m_comment;
    Norvaskel::VoidOwnerRecord m_author;

    Captioned<RVEditTextCtrl> m_authorField{kAuthor};
    Captioned<RVEditTextCtrl> m_text{kText};
};

}  // namespace RVFC::RVUI
