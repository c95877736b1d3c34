#pragma once
// Menu command "DuctingSettings": runs the ducting settings dialog, whose
// whole run is one undo step kept on OK and discarded on Cancel.
#include "dialogs/settings/CDuctSettingsDialog.h"
#include "ui/dialogs/MenuCommand.h"

namespace Norvaskel {

using CMenu_DuctSettings_EventSink = MenuCommand_EventSink<RunDialog<CDuctSettingsDialog>>;

class CMenu_DuctSettings : public MenuCommand<CMenu_DuctSettings_EventSink> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{D622E296-72E3-4E16-AB80-B3CDD7D63556}");

    explicit CMenu_DuctSettings(HostCallback* callback) : MenuCommand(callback, "DuctingSettings", 4) {}
};

}  // namespace Norvaskel
