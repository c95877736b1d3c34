#pragma once
// Menu command "NK_PathManager": runs the path manager dialog.
#include "ui/dialogs/MenuCommand.h"
#include "workspace/paths/CPathManagerDialog.h"

namespace Norvaskel {

using CMenu_PathManager = MenuCommand<RVGUID::Parse("{8F871C5B-D1F7-43C9-A9BC-135378A70B8C}"), "NK_PathManager", 0,
                                      RunDialog<RVFC::RVUI::CPathManagerDialog>>;

}  // namespace Norvaskel
