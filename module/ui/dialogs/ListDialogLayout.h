#pragma once
// The layout the module's list dialogs share: a resizable window with help
// texts on OK and Cancel and one list browser that fills it.
#include "rvfc/ui/RVDialog.h"
#include "rvfc/ui/RVListBrowserCtrl.h"

namespace Norvaskel {

// False when the window or the list cannot be made.
bool CreateListDialogLayout(RVFC::RVUI::RVDialog& dialog, RVFC::RVUI::RVListBrowserCtrl& list, const TXString& title,
                            int16_t width, int16_t height);

}  // namespace Norvaskel
