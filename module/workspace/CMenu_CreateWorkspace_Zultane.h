#pragma once
// Menu command "NK_CW_Zultane": generates the module's workspace
// (WorkspaceGenerator.h) after the user agrees.
#include "ui/dialogs/MenuCommand.h"
#include "workspace/WorkspaceGenerator.h"

namespace Norvaskel {

using CMenu_CreateWorkspace_Zultane = MenuCommand<RVGUID::Parse("{B3F4AECD-B30A-466F-8C54-233D70B8A300}"),
                                                  "NK_CW_Zultane", 1, ForAnyItem<GenerateWorkspace>>;

}  // namespace Norvaskel
