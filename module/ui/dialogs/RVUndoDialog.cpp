#include "ui/dialogs/RVUndoDialog.h"

namespace RVFC::RVUI {

RVUndoDialog::RVUndoDialog(int16_t undoEventType, const TXString& undoName)
    : m_undoScope(Norvaskel::UndoScope::Begin(undoEventType, undoName)) {}

void RVUndoDialog::OnCancelButton() {
    // Nothing is undone yet: the step stays open while the dialog lives.
    m_undoScope.SetCommit(false);
    RVDialog::OnCancelButton();
}

}  // namespace RVFC::RVUI
