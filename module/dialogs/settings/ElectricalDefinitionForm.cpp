#include "dialogs/settings/ElectricalDefinitionForm.h"

#include "rvfc/SDKLayer.h"
#include "settings/DataTables.h"
#include "ui/dialogs/DialogTexts.h"

namespace RVFC::RVUI {

using Norvaskel::DialogTexts::CancelHelp;
using Norvaskel::DialogTexts::OkHelp;

bool CreateDefinitionDialog(RVDialog& dialog, const char* titleKey) {
    if (!dialog.CreateDialog(TXString::LoadLocalized("MEPSettings", titleKey), Norvaskel::DialogTexts::Ok(),
                             Norvaskel::DialogTexts::Cancel(), true, false, false))
        return false;
    dialog.SetDefaultButtonHelpText(OkHelp());
    dialog.SetCancelButtonHelpText(CancelHelp());
    return true;
}

TXString CaptionWithUnit(const TXString& caption, const TXString& unitMark) { return caption + " (" + unitMark + ")"; }

void PlaceDefinitionForm(RVDialog& dialog, std::initializer_list<std::pair<RVControl*, RVControl*>> rows) {
    RVControl* above = nullptr;
    for (const auto& [caption, field] : rows) {
        if (above)
            dialog.PlaceBelow(*above, *caption, 0, 0);
        else
            dialog.PlaceFirst(*caption);
        dialog.PlaceRight(*caption, *field, 0, 0);
        above = caption;
    }
}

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
