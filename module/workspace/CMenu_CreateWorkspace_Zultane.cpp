#include "workspace/CMenu_CreateWorkspace_Zultane.h"

#include "workspace/WorkspaceGenerator.h"

namespace Norvaskel {

void CMenu_CreateWorkspace_Zultane_EventSink::OnExecute(int32_t) { GenerateWorkspace(); }

}  // namespace Norvaskel
