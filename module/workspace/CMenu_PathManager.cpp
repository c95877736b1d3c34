#include "workspace/CMenu_PathManager.h"

#include "workspace/paths/CPathManagerDialog.h"

namespace Norvaskel {

// The dialog stores and applies on OK; its result tells nothing more.
void CMenu_PathManager_EventSink::OnExecute(int32_t) {
    RVFC::RVUI::CPathManagerDialog dialog;
    dialog.RunDialog({});
}

}  // namespace Norvaskel
