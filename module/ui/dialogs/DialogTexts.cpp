/*
 * Loads the shared dialog texts from the host's localized string tables by table and key; Refuse
 * shows its text in an information alert whose second text is empty.
 */
#include "ui/dialogs/DialogTexts.h"

#include "rvfc/SDKLayer.h"

namespace Norvaskel::DialogTexts {

TXString Ok() { return TXString::LoadLocalized("Dialog", "Ok"); }
TXString Cancel() { return TXString::LoadLocalized("Dialog", "Cancel"); }
TXString OkHelp() { return TXString::LoadLocalized("Dialog", "Ok_Help"); }
TXString CancelHelp() { return TXString::LoadLocalized("Dialog", "Cancel_Help"); }
TXString Global(const char* key) { return TXString::LoadLocalized("Global", key); }
TXString Settings(const char* key) { return TXString::LoadLocalized("MEPSettings", key); }
void Refuse(const char* table, const char* key) {
    gSDK->ShowInformationAlert(TXString::LoadLocalized(table, key), "", 0);
}
// The tag is appended straight after the resource folder name, so the tag supplies its own
// separator, as in "/SelectLayers".
TXString SettingsCategory(const char* tag) { return TXString(GetResourceFolderName()) + tag; }

}  // namespace Norvaskel::DialogTexts
