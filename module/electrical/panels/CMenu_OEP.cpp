#include "electrical/panels/CMenu_OEP.h"

#include "electrical/panels/COEPDialog.h"

namespace Norvaskel {

void CMenu_OEP_EventSink::OnExecute(int32_t /*chunk*/) {
    COEPDialog dialog;
    // The dialog's undo step is kept or discarded by the dialog itself.
    (void)dialog.RunDialog({});
}

}  // namespace Norvaskel
