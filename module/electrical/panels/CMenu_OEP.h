#pragma once
// Menu command "OEP": opens the panel manager (COEPDialog), whose run is one
// undo step, "Manage electrical panels", kept or discarded by the dialog.
#include "electrical/panels/COEPDialog.h"
#include "ui/dialogs/MenuCommand.h"

namespace Norvaskel {

using CMenu_OEP = MenuCommand<RVGUID::Parse("{39B7BCE7-1997-44CA-9FDF-939DA6AB4246}"), "OEP", 1, RunDialog<COEPDialog>>;

}  // namespace Norvaskel
