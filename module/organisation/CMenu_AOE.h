#pragma once
// Menu command "Organisation - Objects": runs the organisation browser.
#include "organisation/browser/CAOE_Dialog.h"
#include "ui/dialogs/MenuCommand.h"

namespace Norvaskel {

using CMenu_AOE = MenuCommand<RVGUID::Parse("{DCB140CD-5D69-4782-80A4-F7AB54F0B2E6}"), "Organisation - Objects", 1,
                              RunDialog<CAOE_Dialog>>;

}  // namespace Norvaskel
