/*
 * Runs the electrical settings dialog when its menu command executes; the chunk argument is
 * ignored.
 */
#include "dialogs/settings/CMenu_ElectricalSettings.h"

#include "dialogs/settings/CElectricalSettingsDialog.h"

namespace Norvaskel {

void CMenu_ElectricalSettings_EventSink::OnExecute(int32_t /*chunk*/) {
    CElectricalSettingsDialog dialog;
    dialog.RunDialog({});
}

}  // namespace Norvaskel
