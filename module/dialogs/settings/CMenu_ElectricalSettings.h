#pragma once
// Menu command "ElectricalSettings": runs the electrical settings dialog, whose
// whole run is one undo step kept on OK and discarded on Cancel.
#include "dialogs/settings/CElectricalSettingsDialog.h"
#include "ui/dialogs/MenuCommand.h"

namespace Norvaskel {

using CMenu_ElectricalSettings_EventSink = MenuCommand_EventSink<RunDialog<CElectricalSettingsDialog>>;

class CMenu_ElectricalSettings : public MenuCommand<CMenu_ElectricalSettings_EventSink> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{72B0F334-CFC1-4A13-BA27-B7E5B01DC9B8}");

    explicit CMenu_ElectricalSettings(HostCallback* callback) : MenuCommand(callback, "ElectricalSettings", 4) {}
};

}  // namespace Norvaskel
