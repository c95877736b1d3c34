#pragma once
// The base of a dialog that binds no values: it fills its controls itself and
// reads them back on OK, so it has no data exchange to define. Its item
// events go through its class's handler table, as RVHandlerTableDialog's.
#include "rvfc/ui/RVHandlerTableDialog.h"

namespace RVFC::RVUI {

template <class TDialog, class TBase = RVDialog>
class EntryDialog : public RVHandlerTableDialog<TDialog, TBase> {
public:
    using RVHandlerTableDialog<TDialog, TBase>::RVHandlerTableDialog;

    void OnDefineDataExchange() override {}
};

}  // namespace RVFC::RVUI
