#pragma once
#include "objects/ObjectTool.h"
#include "objects/components/RVMEPFlexibleTool_EventSink.h"

namespace Norvaskel {

// Tool "tz_Duct Flexible Segment Tool".
class DuctFlexSegment_DefTool
    : public ObjectTool<DisciplineTool_EventSink<RVFC::PluginSupport::RVMEPFlexibleTool_EventSink,
                                                 "Duct Flexible Segment", Discipline::kDucting>> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{237360BF-8597-4370-97E2-677665BC2485}");

    explicit DuctFlexSegment_DefTool(HostCallback* callback) : ObjectTool(callback, "tz_Duct Flexible Segment Tool") {}
};

}  // namespace Norvaskel
