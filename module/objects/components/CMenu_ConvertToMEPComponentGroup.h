#pragma once
#include "rvfc/RVExtension.h"
#include "rvfc/RVMenuEventSink.h"

namespace Norvaskel {

// Registered beside "ConvertToMEPComponent"; none of its items does
// anything.
class CMenu_ConvertToMEPComponentGroup_EventSink : public RVFC::RVMenu_EventSink {
public:
    using RVMenu_EventSink::RVMenu_EventSink;
};

// Menu command "ConvertToMEPComponentGroup".
class CMenu_ConvertToMEPComponentGroup : public RVFC::RVExtensionMenu {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{9C2CE597-98AC-4239-B033-04646C4CC3FC}");

    explicit CMenu_ConvertToMEPComponentGroup(HostCallback* callback)
        : RVExtensionMenu(callback, "ConvertToMEPComponentGroup", 0) {}

protected:
    RVFC::RVMenu_EventSink* CreateEventSink(HostCallback* context) override {
        return new CMenu_ConvertToMEPComponentGroup_EventSink(context);
    }
};

}  // namespace Norvaskel
