#pragma once
// Menu command "ConvertToArrayObject": the selected objects that are not
// arrays become the members of a new array object standing at the plan
// location of the first of them, each moved to x = y = 0 of the array's
// profile group (keeping its height and rotation), and the array makes its
// copies. The whole conversion, the array's first copies included, is one
// undo step "Convert to array".
#include "rvfc/RVExtension.h"
#include "rvfc/RVMenuEventSink.h"

namespace Norvaskel {

// The command's work; also run by the script routine. Nothing selected: the
// no-objects alert. Only arrays selected: nothing happens.
void ConvertSelectionToArrayObject();

class CMenu_ConvertToArrayObject_EventSink : public RVFC::RVMenu_EventSink {
public:
    using RVMenu_EventSink::RVMenu_EventSink;

    void OnExecute(int32_t /*chunk*/) override { ConvertSelectionToArrayObject(); }
};

class CMenu_ConvertToArrayObject : public RVFC::RVExtensionMenu {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{54280850-E827-459D-B3A9-F8E19C947FD3}");

    explicit CMenu_ConvertToArrayObject(HostCallback* callback)
        : RVExtensionMenu(callback, "ConvertToArrayObject", 1) {}

protected:
    RVFC::RVMenu_EventSink* CreateEventSink(HostCallback* context) override {
        return new CMenu_ConvertToArrayObject_EventSink(context);
    }
};

}  // namespace Norvaskel
