/*
 * Asks for a resizable OK/Cancel window with help texts, makes the list, places it first and binds
 * all four of its edges so it grows with the window; any failure returns false at once.
 */
#include "ui/dialogs/ListDialogLayout.h"

#include "ui/dialogs/DialogLayout.h"

namespace Norvaskel {

bool CreateListDialogLayout(RVFC::RVUI::RVDialog& dialog, RVFC::RVUI::RVListBrowserCtrl& list, const TXString& title,
                            int16_t width, int16_t height) {
    if (!RVFC::RVUI::CreateOkCancelDialog(dialog, title, true, true)) return false;
    if (!list.Create(&dialog, width, height)) return false;
    list.SetHelpText({});
    dialog.PlaceFirst(list);
    list.SetEdgeBinding(true, true, true, true);
    return true;
}

}  // namespace Norvaskel
