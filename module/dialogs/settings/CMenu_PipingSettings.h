#pragma once
// Menu command "PipingSettings": runs the piping settings dialog, whose
// whole run is one undo step kept on OK and discarded on Cancel.
#include "dialogs/settings/CPipingSettingsDialog.h"
#include "ui/dialogs/MenuCommand.h"

namespace Norvaskel {

using CMenu_PipingSettings_EventSink = MenuCommand_EventSink<RunDialog<CPipingSettingsDialog>>;

class CMenu_PipingSettings : public MenuCommand<CMenu_PipingSettings_EventSink> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{722D8A7B-71BE-4E7B-81BD-165EE7FC68A3}");

    explicit CMenu_PipingSettings(HostCallback* callback) : MenuCommand(callback, "PipingSettings", 4) {}
};

}  // namespace Norvaskel
