/*
 * Helpers the electrical definition dialogs share for their window, captions with units, pull-down
 * reading and name checks. Each one is a standalone function over the dialog or control passed in.
 */
#include "dialogs/settings/ElectricalDefinitionForm.h"

#include "rvfc/SDKLayer.h"
#include "settings/DataTables.h"
#include "ui/dialogs/DialogLayout.h"
#include "ui/dialogs/DialogTexts.h"

namespace RVFC::RVUI {

bool CreateDefinitionDialog(RVDialog& dialog, const char* titleKey) {
    return CreateOkCancelDialog(dialog, Norvaskel::DialogTexts::Settings(titleKey), true, false);
}

TXString CaptionWithUnit(const TXString& caption, const TXString& unitMark) { return caption + " (" + unitMark + ")"; }

// Example: with count 3, an index of 3 or -1 gives -1, and an index of 2 gives 2.
int32_t ChosenPosition(const RVPullDownMenuCtrl& menu, size_t count) {
    const int32_t chosen = menu.GetSelectedIndex();
    return chosen >= 0 && static_cast<size_t>(chosen) < count ? chosen : -1;
}

bool AcceptDefinitionName(const TXString& name) {
    // Emptiness is checked first, so an empty name gets the give-a-name alert rather than the
    // table one.
    if (name.IsEmpty()) {
        Norvaskel::DialogTexts::Refuse("Global", "Alert_GiveName_Title");
        return false;
    }
    if (!Norvaskel::IsStorableTableText(name)) {
        Norvaskel::DialogTexts::Refuse("MEPSettings", "Alert_NameBreaksTable_Title");
        return false;
    }
    return true;
}

}  // namespace RVFC::RVUI
