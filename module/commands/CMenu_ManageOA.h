#pragma once
// Menu command "ManageOperationArea": edits the operating areas of the first
// selected object in the operating-area list and gives the result to every
// other selected object that can hold operating areas, in one undo step.
//
// Objects that can hold operating areas are parametric objects whose type has
// "ShowOperatingareas". The dialog's write and the copies share the one step;
// a first object left without areas gives nothing to copy.
#include "rvfc/RVExtension.h"
#include "rvfc/RVMenuEventSink.h"

namespace Norvaskel {

class CMenu_ManageOA_EventSink : public RVFC::RVMenu_EventSink {
public:
    using RVMenu_EventSink::RVMenu_EventSink;

    void OnExecute(int32_t chunk) override;
};

class CMenu_ManageOA : public RVFC::RVExtensionMenu {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{3697CAAA-2FE2-4977-8EB2-CD0E17CBC6B0}");

    explicit CMenu_ManageOA(HostCallback* callback) : RVExtensionMenu(callback, "ManageOperationArea", 0) {}

protected:
    RVFC::RVMenu_EventSink* CreateEventSink(HostCallback* context) override {
        return new CMenu_ManageOA_EventSink(context);
    }
};

}  // namespace Norvaskel
