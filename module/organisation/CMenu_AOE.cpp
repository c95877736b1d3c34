#include "organisation/CMenu_AOE.h"

#include "organisation/browser/CAOE_Dialog.h"

namespace Norvaskel {

// Everything the browser does happens while it runs; its result tells nothing more.
void CMenu_AOE_EventSink::OnExecute(int32_t) {
    CAOE_Dialog dialog;
    dialog.RunDialog({});
}

}  // namespace Norvaskel
