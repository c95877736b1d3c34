#pragma once
// Menu command "DuctingSettings": runs the ducting settings dialog, whose
// whole run is one undo step kept on OK and discarded on Cancel.
#include "dialogs/settings/CDuctSettingsDialog.h"
#include "ui/dialogs/MenuCommand.h"

namespace Norvaskel {

using CMenu_DuctSettings = MenuCommand<RVGUID::Parse("{D622E296-72E3-4E16-AB80-B3CDD7D63556}"), "DuctingSettings", 4,
                                       RunDialog<CDuctSettingsDialog>>;

}  // namespace Norvaskel
