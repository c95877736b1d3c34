#pragma once
// Menu command "ConvertToMEPComponent": the selected lines, arcs,
// rectangles, polygons, polylines and curves become the paths of new
// components of the chosen discipline and kind, in one undo step.
#include <cstdint>

#include "TXString.h"
#include "core/records/ComponentCodes.h"
#include "shared/SinkExtensions.h"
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

class CMenu_ConvertToMEPComponent : public SinkMenu<CMenu_ConvertToMEPComponent_EventSink> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{743EE048-AC90-4CB7-9338-6C6B34F29D4B}");

    explicit CMenu_ConvertToMEPComponent(HostCallback* callback)
        : SinkMenu(callback, "ConvertToMEPComponent", 0) {}
};

}  // namespace Norvaskel
