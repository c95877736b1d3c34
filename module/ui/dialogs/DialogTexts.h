#pragma once
// Texts every module dialog shares: the OK and Cancel buttons and their help,
// and the string tables most captions come from.
#include "TXString.h"

namespace Norvaskel::DialogTexts {

TXString Ok();
TXString Cancel();
TXString OkHelp();
TXString CancelHelp();
// A text of the "Global" or the "MEPSettings" string table, from which most
// of the module's dialogs take their captions.
TXString Global(const char* key);
TXString Settings(const char* key);
// The information alert that refuses what the user entered; its text from
// string table `table` by `key`.
void Refuse(const char* table, const char* key);
// The module's saved-settings category for a dialog tag ("/SelectLayers").
TXString SettingsCategory(const char* tag);

}  // namespace Norvaskel::DialogTexts
