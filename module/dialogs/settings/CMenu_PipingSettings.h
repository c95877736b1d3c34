#pragma once
// Menu command "PipingSettings": runs the piping settings dialog, whose
// whole run is one undo step kept on OK and discarded on Cancel.
#include "dialogs/settings/CPipingSettingsDialog.h"
#include "ui/dialogs/MenuCommand.h"

namespace Norvaskel {

using CMenu_PipingSettings = MenuCommand<RVGUID::Parse("{722D8A7B-71BE-4E7B-81BD-165EE7FC68A3}"), "PipingSettings", 4,
                                         RunDialog<CPipingSettingsDialog>>;

}  // namespace Norvaskel
