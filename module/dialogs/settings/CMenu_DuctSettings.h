#pragma once
// Menu command "DuctingSettings": runs the ducting settings dialog, whose
// whole run is one undo step kept on OK and discarded on Cancel.
#include "rvfc/RVExtension.h"
#include "rvfc/RVMenuEventSink.h"

namespace Norvaskel {

class CMenu_DuctSettings_EventSink : public RVFC::RVMenu_EventSink {
public:
    using RVMenu_EventSink::RVMenu_EventSink;

    void OnExecute(int32_t chunk) override;
};

class CMenu_DuctSettings : public RVFC::RVExtensionMenu {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{D622E296-72E3-4E16-AB80-B3CDD7D63556}");

    explicit CMenu_DuctSettings(HostCallback* callback) : RVExtensionMenu(callback, "DuctingSettings", 4) {}

protected:
    RVFC::RVMenu_EventSink* CreateEventSink(HostCallback* context) override {
        return new CMenu_DuctSettings_EventSink(context);
    }
};

}  // namespace Norvaskel
