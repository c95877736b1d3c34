#pragma once
// Menu command "Organisation - Objects": runs the organisation browser.
#include "rvfc/RVExtension.h"
#include "rvfc/RVMenuEventSink.h"

namespace Norvaskel {

class CMenu_AOE_EventSink : public RVFC::RVMenu_EventSink {
public:
    using RVMenu_EventSink::RVMenu_EventSink;

    void OnExecute(int32_t chunk) override;
};

class CMenu_AOE : public RVFC::RVExtensionMenu {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{DCB140CD-5D69-4782-80A4-F7AB54F0B2E6}");

    explicit CMenu_AOE(HostCallback* callback) : RVExtensionMenu(callback, "Organisation - Objects", 1) {}

protected:
    RVFC::RVMenu_EventSink* CreateEventSink(HostCallback* context) override { return new CMenu_AOE_EventSink(context); }
};

}  // namespace Norvaskel
