/*
 * Runs the ducting settings dialog when its menu command executes, ignoring the chunk argument.
 */
#include "dialogs/settings/CMenu_DuctSettings.h"

#include "dialogs/settings/CDuctSettingsDialog.h"

namespace Norvaskel {

void CMenu_DuctSettings_EventSink::OnExecute(int32_t /*chunk*/) {
    CDuctSettingsDialog dialog;
    dialog.RunDialog({});
}

}  // namespace Norvaskel
