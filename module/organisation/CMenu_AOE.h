#pragma once
// Menu command "Organisation - Objects": runs the organisation browser.
#include "organisation/browser/CAOE_Dialog.h"
#include "ui/dialogs/MenuCommand.h"

namespace Norvaskel {

using CMenu_AOE_EventSink = MenuCommand_EventSink<RunDialog<CAOE_Dialog>>;

class CMenu_AOE : public MenuCommand<CMenu_AOE_EventSink> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{DCB140CD-5D69-4782-80A4-F7AB54F0B2E6}");

    explicit CMenu_AOE(HostCallback* callback) : MenuCommand(callback, "Organisation - Objects", 1) {}
};

}  // namespace Norvaskel
