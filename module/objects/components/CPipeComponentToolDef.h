#pragma once
#include "objects/ObjectTool.h"
#include "objects/components/RVToolDefault3DLine_EventSink.h"

namespace Norvaskel {

// Tool "tz_PipeComponent Tool".
class CPipeComponentToolDef
    : public ObjectTool<DisciplineTool_EventSink<RVFC::PluginSupport::RVToolDefault3DLine_EventSink, "NK_PipeComponent",
                                                 Discipline::kPiping>> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{CEC0F82B-1BDB-41AB-A0DB-C76BDC883FCF}");

    explicit CPipeComponentToolDef(HostCallback* callback) : ObjectTool(callback, "tz_PipeComponent Tool") {}
};

}  // namespace Norvaskel
