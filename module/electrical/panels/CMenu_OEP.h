#pragma once
// Menu command "OEP": opens the panel manager (COEPDialog), whose run is one
// undo step, "Manage electrical panels".
#include "rvfc/RVExtension.h"
#include "rvfc/RVMenuEventSink.h"

namespace Norvaskel {

class CMenu_OEP_EventSink : public RVFC::RVMenu_EventSink {
public:
    using RVMenu_EventSink::RVMenu_EventSink;

    void OnExecute(int32_t chunk) override;
};

class CMenu_OEP : public RVFC::RVExtensionMenu {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{39B7BCE7-1997-44CA-9FDF-939DA6AB4246}");

    explicit CMenu_OEP(HostCallback* callback) : RVExtensionMenu(callback, "OEP", 1) {}

protected:
    RVFC::RVMenu_EventSink* CreateEventSink(HostCallback* context) override { return new CMenu_OEP_EventSink(context); }
};

}  // namespace Norvaskel
