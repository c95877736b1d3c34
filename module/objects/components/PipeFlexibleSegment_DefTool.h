#pragma once
#include "objects/ObjectTool.h"
#include "objects/components/RVMEPFlexibleTool_EventSink.h"

namespace Norvaskel {

// Tool "tz_Pipe Flexible Segment Tool".
class PipeFlexibleSegment_DefTool
    : public ObjectTool<DisciplineTool_EventSink<RVFC::PluginSupport::RVMEPFlexibleTool_EventSink,
                                                 "Pipe Flexible Segment", Discipline::kPiping>> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{3BFB4DE4-32A3-461E-BFFA-CE47C540F29E}");

    explicit PipeFlexibleSegment_DefTool(HostCallback* callback)
        : ObjectTool(callback, "tz_Pipe Flexible Segment Tool") {}
};

}  // namespace Norvaskel
