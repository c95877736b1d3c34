/*
 * Forwards the menu command to GenerateWorkspace, ignoring which item was chosen.
 */
#include "workspace/CMenu_CreateWorkspace_Zultane.h"

#include "workspace/WorkspaceGenerator.h"

namespace Norvaskel {

void CreateWorkspace(int32_t /*item*/) { GenerateWorkspace(); }

}  // namespace Norvaskel
