#pragma once
// Texts every module dialog shares: the OK and Cancel buttons and their help.
#include "TXString.h"

namespace Norvaskel::DialogTexts {

TXString Ok();
TXString Cancel();
TXString OkHelp();
TXString CancelHelp();
// The module's saved-settings category for a dialog tag ("/SelectLayers").
TXString SettingsCategory(const char* tag);

}  // namespace Norvaskel::DialogTexts
