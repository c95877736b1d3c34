#include "ui/dialogs/ListDialogLayout.h"

#include "ui/dialogs/DialogTexts.h"

namespace Norvaskel {

bool CreateListDialogLayout(RVFC::RVUI::RVDialog& dialog, RVFC::RVUI::RVListBrowserCtrl& list, const TXString& title,
                            int16_t width, int16_t height) {
    if (!dialog.CreateDialog(title, DialogTexts::Ok(), DialogTexts::Cancel(), true, true, true)) return false;
    dialog.SetDefaultButtonHelpText(DialogTexts::OkHelp());
    dialog.SetCancelButtonHelpText(DialogTexts::CancelHelp());
    if (!list.Create(&dialog, width, height)) return false;
    list.SetHelpText({});
    dialog.PlaceFirst(list);
    list.SetEdgeBinding(true, true, true, true);
    return true;
}

}  // namespace Norvaskel
