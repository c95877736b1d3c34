#pragma once
// Menu command "ElectricalSettings": runs the electrical settings dialog, whose
// whole run is one undo step kept on OK and discarded on Cancel.
#include "dialogs/settings/CElectricalSettingsDialog.h"
#include "ui/dialogs/MenuCommand.h"

namespace Norvaskel {

using CMenu_ElectricalSettings = MenuCommand<RVGUID::Parse("{72B0F334-CFC1-4A13-BA27-B7E5B01DC9B8}"),
                                             "ElectricalSettings", 4, RunDialog<CElectricalSettingsDialog>>;

}  // namespace Norvaskel
