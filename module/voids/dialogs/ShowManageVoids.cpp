/*
 * Runs the manage-voids dialog on the stack and returns its answer unchanged.
 */
#include "voids/dialogs/ShowManageVoids.h"

#include "voids/dialogs/CMEPSettingsDialog_ManageVoids.h"

namespace Norvaskel {

int32_t ShowManageVoids() {
    RVFC::RVUI::CMEPSettingsDialog_ManageVoids dialog;
    return dialog.RunDialog({});
}

}  // namespace Norvaskel
