#pragma once
// Menu command "NK_WorksheetManager": item 1 exports worksheets to workbooks,
// item 2 imports edited values back.
#include "rvfc/RVExtension.h"
#include "rvfc/RVMenuEventSink.h"

namespace Norvaskel {

class CMenu_WorksheetManager_EventSink : public RVFC::RVMenu_EventSink {
public:
    using RVMenu_EventSink::RVMenu_EventSink;

    void OnExecute(int32_t item) override;
};

class CMenu_WorksheetManager : public RVFC::RVExtensionMenu {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{560A82EF-8C62-401D-9399-304C1B0E2C11}");

    explicit CMenu_WorksheetManager(HostCallback* callback) : RVExtensionMenu(callback, "NK_WorksheetManager", 0) {}

protected:
    RVFC::RVMenu_EventSink* CreateEventSink(HostCallback* context) override {
        return new CMenu_WorksheetManager_EventSink(context);
    }
};

}  // namespace Norvaskel
