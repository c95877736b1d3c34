/*
 * Runs the piping settings dialog when its menu command executes, ignoring the chunk argument.
 */
#include "dialogs/settings/CMenu_PipingSettings.h"

#include "dialogs/settings/CPipingSettingsDialog.h"

namespace Norvaskel {

void CMenu_PipingSettings_EventSink::OnExecute(int32_t /*chunk*/) {
    CPipingSettingsDialog dialog;
    dialog.RunDialog({});
}

}  // namespace Norvaskel
