#pragma once
// Menu command "ElectricalSettings": runs the electrical settings dialog, whose
// whole run is one undo step kept on OK and discarded on Cancel.
#include "rvfc/RVExtension.h"
#include "rvfc/RVMenuEventSink.h"

namespace Norvaskel {

class CMenu_ElectricalSettings_EventSink : public RVFC::RVMenu_EventSink {
public:
    using RVMenu_EventSink::RVMenu_EventSink;

    void OnExecute(int32_t chunk) override;
};

class CMenu_ElectricalSettings : public RVFC::RVExtensionMenu {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{72B0F334-CFC1-4A13-BA27-B7E5B01DC9B8}");

    explicit CMenu_ElectricalSettings(HostCallback* callback) : RVExtensionMenu(callback, "ElectricalSettings", 4) {}

protected:
    RVFC::RVMenu_EventSink* CreateEventSink(HostCallback* context) override {
        return new CMenu_ElectricalSettings_EventSink(context);
    }
};

}  // namespace Norvaskel
