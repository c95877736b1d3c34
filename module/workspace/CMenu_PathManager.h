#pragma once
// Menu command "NK_PathManager": runs the path manager dialog.
#include "ui/dialogs/MenuCommand.h"
#include "workspace/paths/CPathManagerDialog.h"

namespace Norvaskel {

using CMenu_PathManager_EventSink = MenuCommand_EventSink<RunDialog<RVFC::RVUI::CPathManagerDialog>>;

class CMenu_PathManager : public MenuCommand<CMenu_PathManager_EventSink> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{8F871C5B-D1F7-43C9-A9BC-135378A70B8C}");

    explicit CMenu_PathManager(HostCallback* callback) : MenuCommand(callback, "NK_PathManager", 0) {}
};

}  // namespace Norvaskel
