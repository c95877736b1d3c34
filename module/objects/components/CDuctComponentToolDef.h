#pragma once
#include "objects/ObjectTool.h"
#include "objects/components/RVToolDefault3DLine_EventSink.h"

namespace Norvaskel {

// Tool "tz_DuctComponent Tool".
class CDuctComponentToolDef
    : public ObjectTool<DisciplineTool_EventSink<RVFC::PluginSupport::RVToolDefault3DLine_EventSink, "NK_DuctComponent",
                                                 Discipline::kDucting>> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{98DD55BD-9362-42BD-BAB1-CF3AEC610608}");

    explicit CDuctComponentToolDef(HostCallback* callback) : ObjectTool(callback, "tz_DuctComponent Tool") {}
};

}  // namespace Norvaskel
