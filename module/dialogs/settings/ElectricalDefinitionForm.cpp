#include "dialogs/settings/ElectricalDefinitionForm.h"

#include "rvfc/SDKLayer.h"
#include "settings/DataTables.h"
#include "ui/dialogs/DialogLayout.h"

namespace RVFC::RVUI {

bool CreateDefinitionDialog(RVDialog& dialog, const char* titleKey) {
    return CreateOkCancelDialog(dialog, TXString::LoadLocalized("MEPSettings", titleKey), true, false);
}

TXString CaptionWithUnit(const TXString& caption, const TXString& unitMark) { return caption + " (" + unitMark + ")"; }

int32_t ChosenPosition(const RVPullDownMenuCtrl& menu, size_t count) {
    const int32_t chosen = menu.GetSelectedIndex();
    return chosen >= 0 && static_cast<size_t>(chosen) < count ? chosen : -1;
}

void RefuseEntry(const char* table, const char* key) {
    gSDK->ShowInformationAlert(TXString::LoadLocalized(table, key), "", 0);
}

bool AcceptDefinitionName(const TXString& name) {
    if (name.IsEmpty()) {
        RefuseEntry("Global", "Alert_GiveName_Title");
        return false;
    }
    if (!Norvaskel::IsStorableTableText(name)) {
        RefuseEntry("MEPSettings", "Alert_NameBreaksTable_Title");
        return false;
    }
    return true;
}

}  // namespace RVFC::RVUI
