#pragma once
#include "objects/components/RVMEPFlexibleTool_EventSink.h"
#include "rvfc/RVExtension.h"

namespace Norvaskel {

class PipeFlexibleSegment_DefTool_EventSink : public RVFC::PluginSupport::RVMEPFlexibleTool_EventSink {
public:
    explicit PipeFlexibleSegment_DefTool_EventSink(HostCallback* context)
        : RVMEPFlexibleTool_EventSink(context, "Pipe Flexible Segment", Norvaskel::Discipline::kPiping) {}
};

// Tool "tz_Pipe Flexible Segment Tool".
class PipeFlexibleSegment_DefTool : public RVFC::RVExtensionTool {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{3BFB4DE4-32A3-461E-BFFA-CE47C540F29E}");

    explicit PipeFlexibleSegment_DefTool(HostCallback* callback)
        : RVExtensionTool(callback, "tz_Pipe Flexible Segment Tool", 1) {}

protected:
    RVFC::RVTool_EventSink* CreateEventSink(HostCallback* context) override {
        return new PipeFlexibleSegment_DefTool_EventSink(context);
    }
};

}  // namespace Norvaskel
