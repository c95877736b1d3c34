#pragma once
// Menu command "NK_PathManager": runs the path manager dialog.
#include "rvfc/RVExtension.h"
#include "rvfc/RVMenuEventSink.h"

namespace Norvaskel {

class CMenu_PathManager_EventSink : public RVFC::RVMenu_EventSink {
public:
    using RVMenu_EventSink::RVMenu_EventSink;

    void OnExecute(int32_t chunk) override;
};

class CMenu_PathManager : public RVFC::RVExtensionMenu {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{8F871C5B-D1F7-43C9-A9BC-135378A70B8C}");

    explicit CMenu_PathManager(HostCallback* callback) : RVExtensionMenu(callback, "NK_PathManager", 0) {}

protected:
    RVFC::RVMenu_EventSink* CreateEventSink(HostCallback* context) override {
        return new CMenu_PathManager_EventSink(context);
    }
};

}  // namespace Norvaskel
