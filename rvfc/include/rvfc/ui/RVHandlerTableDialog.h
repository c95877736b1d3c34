#pragma once
// A dialog whose item events go through its class's handler table. The class
// fills its table in `static void BuildEventHandlers(CDialogEventHandlerTable<TDialog>&)`
// (public, or with this base as a friend); one that declares none has an
// empty table. TBase is the dialog class it builds on.
#include "rvfc/ui/RVDialog.h"

namespace RVFC::RVUI {

template <class TDialog, class TBase = RVDialog>
class RVHandlerTableDialog : public TBase {
public:
    using TBase::TBase;

    void DispatchListBrowserEvent(int32_t itemId, RVListBrowserEventArgs& args) override {
        this->DispatchThroughTable(static_cast<TDialog*>(this), &TDialog::BuildEventHandlers, itemId, args);
    }
    void DispatchControlEvent(int32_t itemId, RVDialogEventArgs& args) override {
        this->DispatchThroughTable(static_cast<TDialog*>(this), &TDialog::BuildEventHandlers, itemId, args);
    }

protected:
    static void BuildEventHandlers(CDialogEventHandlerTable<TDialog>&) {}
};

}  // namespace RVFC::RVUI
