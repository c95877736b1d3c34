#pragma once
#include "objects/components/RVMEPFlexibleTool_EventSink.h"
#include "rvfc/RVExtension.h"

namespace Norvaskel {

class DuctFlexSegment_DefTool_EventSink : public RVFC::PluginSupport::RVMEPFlexibleTool_EventSink {
public:
    explicit DuctFlexSegment_DefTool_EventSink(HostCallback* context)
        : RVMEPFlexibleTool_EventSink(context, "Duct Flexible Segment", Norvaskel::Discipline::kDucting) {}
};

// Tool "tz_Duct Flexible Segment Tool".
class DuctFlexSegment_DefTool : public RVFC::RVExtensionTool {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{237360BF-8597-4370-97E2-677665BC2485}");

    explicit DuctFlexSegment_DefTool(HostCallback* callback)
        : RVExtensionTool(callback, "tz_Duct Flexible Segment Tool", 1) {}

protected:
    RVFC::RVTool_EventSink* CreateEventSink(HostCallback* context) override {
        return new DuctFlexSegment_DefTool_EventSink(context);
    }
};

}  // namespace Norvaskel
