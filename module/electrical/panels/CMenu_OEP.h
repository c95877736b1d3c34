#pragma once
// Menu command "OEP": opens the panel manager (COEPDialog), whose run is one
// undo step, "Manage electrical panels".
#include "shared/SinkExtensions.h"
#include "rvfc/RVMenuEventSink.h"

namespace Norvaskel {

class CMenu_OEP_EventSink : public RVFC::RVMenu_EventSink {
public:
    using RVMenu_EventSink::RVMenu_EventSink;

    void OnExecute(int32_t chunk) override;
};

class CMenu_OEP : public SinkMenu<CMenu_OEP_EventSink> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{39B7BCE7-1997-44CA-9FDF-939DA6AB4246}");

    explicit CMenu_OEP(HostCallback* callback) : SinkMenu(callback, "OEP", 1) {}
};

}  // namespace Norvaskel
