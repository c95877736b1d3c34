#pragma once
// Menu command "tz_ManageInsulation": adds or removes insulation or lining on
// the selected components and placeholders of the first selected one's
// discipline, in one undo step.
//
// A cancelled insulation choice discards the step.
#include <cstdint>

#include "rvfc/RVExtension.h"
#include "rvfc/RVMenuEventSink.h"

namespace Norvaskel {

class CMenu_ManageInsulation_EventSink : public RVFC::RVMenu_EventSink {
public:
    using RVMenu_EventSink::RVMenu_EventSink;

    // Items 1 to 4: add insulation, add lining, remove insulation, remove
    // lining.
    void OnExecute(int32_t chunk) override;
};

class CMenu_ManageInsulation : public RVFC::RVExtensionMenu {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{10AF9D73-5927-485F-AFA8-7861374D9B8B}");

    explicit CMenu_ManageInsulation(HostCallback* callback) : RVExtensionMenu(callback, "tz_ManageInsulation", 0) {}

protected:
    RVFC::RVMenu_EventSink* CreateEventSink(HostCallback* context) override {
        return new CMenu_ManageInsulation_EventSink(context);
    }
};

}  // namespace Norvaskel
