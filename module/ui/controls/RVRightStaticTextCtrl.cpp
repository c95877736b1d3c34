/*
 * Makes a right-aligned static text item through the host callback entry, linking it to the dialog
 * only after the host call succeeds.
 */
#include "ui/controls/RVRightStaticTextCtrl.h"

#include "rvfc/SDKLayer.h"
#include "rvfc/ui/RVDialog.h"

namespace RVFC::RVUI {

bool RVRightStaticTextCtrl::Create(RVDialog* dialog, const TXString& text, int16_t width) {
    HostCallback* callback = GetHostCallback();
    if (!dialog || !dialog->GetHostDialogID() || !callback) return false;
    if (!callback->CreateRightStaticText(dialog->GetHostDialogID(), GetControlID(), text, width)) return false;
    LinkToDialog(dialog);
    return true;
}

}  // namespace RVFC::RVUI
