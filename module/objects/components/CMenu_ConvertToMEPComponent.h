#pragma once
// Menu command "ConvertToMEPComponent": the selected lines, arcs,
// rectangles, polygons, polylines and curves become the paths of new
// components of the chosen discipline and kind, in one undo step.
#include <cstdint>

#include "TXString.h"
#include "core/records/ComponentCodes.h"
#include "rvfc/RVExtension.h"
#include "rvfc/RVMenuEventSink.h"

namespace Norvaskel {

// Converts the selected objects into components of the object type named
// `universalName` whose "ComponentType" is `componentType`.
void ConvertSelectionToMEPComponents(const TXString& universalName, ComponentType componentType);

class CMenu_ConvertToMEPComponent_EventSink : public RVFC::RVMenu_EventSink {
public:
    using RVMenu_EventSink::RVMenu_EventSink;

    void OnExecute(int32_t chunk) override;
};

class CMenu_ConvertToMEPComponent : public RVFC::RVExtensionMenu {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{743EE048-AC90-4CB7-9338-6C6B34F29D4B}");

    explicit CMenu_ConvertToMEPComponent(HostCallback* callback)
        : RVExtensionMenu(callback, "ConvertToMEPComponent", 0) {}

protected:
    RVFC::RVMenu_EventSink* CreateEventSink(HostCallback* context) override {
        return new CMenu_ConvertToMEPComponent_EventSink(context);
    }
};

}  // namespace Norvaskel
