#pragma once
// Menu command "PipingSettings": runs the piping settings dialog, whose
// whole run is one undo step kept on OK and discarded on Cancel.
#include "rvfc/RVExtension.h"
#include "rvfc/RVMenuEventSink.h"

namespace Norvaskel {

class CMenu_PipingSettings_EventSink : public RVFC::RVMenu_EventSink {
public:
    using RVMenu_EventSink::RVMenu_EventSink;

    void OnExecute(int32_t chunk) override;
};

class CMenu_PipingSettings : public RVFC::RVExtensionMenu {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{722D8A7B-71BE-4E7B-81BD-165EE7FC68A3}");

    explicit CMenu_PipingSettings(HostCallback* callback) : RVExtensionMenu(callback, "PipingSettings", 4) {}

protected:
    RVFC::RVMenu_EventSink* CreateEventSink(HostCallback* context) override {
        return new CMenu_PipingSettings_EventSink(context);
    }
};

}  // namespace Norvaskel
