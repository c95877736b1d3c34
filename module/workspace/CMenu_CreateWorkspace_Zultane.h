#pragma once
// Menu command "NK_CW_Zultane": generates the module's workspace
// (WorkspaceGenerator.h) after the user agrees.
#include "rvfc/RVExtension.h"
#include "rvfc/RVMenuEventSink.h"

namespace Norvaskel {

class CMenu_CreateWorkspace_Zultane_EventSink : public RVFC::RVMenu_EventSink {
public:
    using RVMenu_EventSink::RVMenu_EventSink;

    void OnExecute(int32_t chunk) override;
};

class CMenu_CreateWorkspace_Zultane : public RVFC::RVExtensionMenu {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{B3F4AECD-B30A-466F-8C54-233D70B8A300}");

    explicit CMenu_CreateWorkspace_Zultane(HostCallback* callback) : RVExtensionMenu(callback, "NK_CW_Zultane", 1) {}

protected:
    RVFC::RVMenu_EventSink* CreateEventSink(HostCallback* context) override {
        return new CMenu_CreateWorkspace_Zultane_EventSink(context);
    }
};

}  // namespace Norvaskel
