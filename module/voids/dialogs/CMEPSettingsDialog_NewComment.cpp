/*
 * Builds the comment editor as an OK/Cancel dialog: the author's display name in a read-only
 * one-line field above a six-line text field, each to the right of its caption. OK turns the typed
 * text into the comment that GetComment returns.
 */
#include "voids/dialogs/CMEPSettingsDialog_NewComment.h"

#include "rvfc/SDKLayer.h"
#include "ui/dialogs/DialogLayout.h"
#include "ui/dialogs/DialogTexts.h"
#include "voids/VoidExchange.h"
#include "voids/VoidNames.h"
#include "voids/VoidStorage.h"

namespace RVFC::RVUI {

using namespace Norvaskel;

CMEPSettingsDialog_NewComment::CMEPSettingsDialog_NewComment(const VoidOwnerRecord& author,
                                                             const VoidCommentRecord& comment)
    : m_comment(comment), m_author(author) {
    SetSavedSettingsKey(DialogTexts::SettingsCategory("/MEPSettings"), "NewComment");
}

bool CMEPSettingsDialog_NewComment::CreateDialogLayout() {
    if (!CreateOkCancelDialog(*this, DialogTexts::Global("param_Comment"), true, false)) return false;
    // The && chain stops at the first control that fails to create, and the layout then fails.
    // Captions are 25 wide, fields 50.
    const bool made = m_authorField.caption.Create(this, DialogTexts::Global("param_owner"), 25) &&
                      m_authorField.Create(this, GetVoidOwnerDisplayName(m_author), 50, 1) &&
                      m_text.caption.Create(this, DialogTexts::Global("param_Comment"), 25) &&
                      m_text.Create(this, m_comment.text, 50, 6);
    if (!made) return false;
    PlaceFirst(m_authorField.caption);
    PlaceRight(m_authorField.caption, m_authorField, 0, 0);
    PlaceBelow(m_authorField.caption, m_text.caption, 0, 0);
    PlaceRight(m_text.caption, m_text, 0, 0);
    return true;
}

void CMEPSettingsDialog_NewComment::OnSetup() {
    RVDialog::OnSetup();
    // The author is shown only; the comment always takes the author passed to the constructor,
    // never the field's text.
    m_authorField.Enable(false);
}

void CMEPSettingsDialog_NewComment::OnDefaultButton() {
    const TXString text = m_text.GetText();
    if (text.IsEmpty() || m_author.identity.IsEmpty()) {
        DialogTexts::Refuse("Global", "Alert_GiveName_Title");
        return;  // the dialog stays open
    }
    const int32_t now = GetCurrentTimestamp();
    // A valid comment is re-edited with now as its edit time. A new one is edited with -1 as the
    // time and then given now as its own timestamp.
    if (m_comment.IsValid()) {
        m_comment = EditVoidComment(m_comment, m_author, text, now);
    } else {
        m_comment = EditVoidComment(m_comment, m_author, text, -1);
        m_comment.timestamp = now;
    }
    // Only this call closes the dialog, so the refusal above keeps it open with the typed text
    // intact.
    RVDialog::OnDefaultButton();
}

}  // namespace RVFC::RVUI
