#pragma once
// A dialog that changes the document while it is open: its whole life is one
// named undo step, begun when it is constructed and ended when it is
// destroyed, kept after OK and discarded after Cancel.
#include "core/host/UndoScope.h"
#include "rvfc/ui/RVDialog.h"

namespace RVFC::RVUI {

class RVUndoDialog : public RVDialog {
public:
    RVUndoDialog(int16_t undoEventType, const TXString& undoName);

    void OnCancelButton() override;

protected:
    // Declared after the RVDialog part, so it is destroyed (and the step
    // ended) before it. Derived dialogs record the objects they change here.
    Norvaskel::UndoScope m_undoScope;
};

}  // namespace RVFC::RVUI
