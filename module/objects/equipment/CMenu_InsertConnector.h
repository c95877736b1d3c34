#pragma once
#include "rvfc/RVExtension.h"
#include "rvfc/RVMenuEventSink.h"

namespace Norvaskel {

// Adds one connector of the chosen kind to the connector group of every
// selected object, as one undo step "Insert Connectors". Items: 1 pipe,
// 2 duct, 3 electrical, 4 cable carrier. Connectors go only into the
// object's group of connectors, never into another first attached object; a
// group the command makes is part of its step, and an object that cannot
// keep one is left as it was.
class CMenu_InsertConnector_EventSink final : public RVFC::RVMenu_EventSink {
public:
    using RVMenu_EventSink::RVMenu_EventSink;
    void OnExecute(int32_t item) override;
};

// Menu command "InsertConnector".
class CMenu_InsertConnector : public RVFC::RVExtensionMenu {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{E39C16D0-785E-4AB2-B68F-F3C89317FAC9}");

    explicit CMenu_InsertConnector(HostCallback* callback) : RVExtensionMenu(callback, "InsertConnector", 0) {}

protected:
    RVFC::RVMenu_EventSink* CreateEventSink(HostCallback* context) override {
        return new CMenu_InsertConnector_EventSink(context);
    }
};

}  // namespace Norvaskel
