#pragma once
// Menu command "CreateSystem", one item per discipline: defines a new system
// in the new-system dialog, puts the selected equipment into it and makes it
// the discipline's active system, in one undo step.
#include "rvfc/RVExtension.h"
#include "rvfc/RVMenuEventSink.h"

namespace Norvaskel {

class CMenu_AddSystem_EventSink : public RVFC::RVMenu_EventSink {
public:
    using RVMenu_EventSink::RVMenu_EventSink;

    // The item's number is the discipline: 1 piping, 2 ducting, 3 electrical.
    void OnExecute(int32_t chunk) override;
};

class CMenu_CreateSystem : public RVFC::RVExtensionMenu {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{061F3D43-3CC5-431C-AFF8-470F24B7A4C0}");

    explicit CMenu_CreateSystem(HostCallback* callback) : RVExtensionMenu(callback, "CreateSystem", 0) {}

protected:
    RVFC::RVMenu_EventSink* CreateEventSink(HostCallback* context) override {
        return new CMenu_AddSystem_EventSink(context);
    }
};

}  // namespace Norvaskel
