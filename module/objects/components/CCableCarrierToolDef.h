#pragma once
#include "objects/ObjectTool.h"
#include "objects/components/RVToolDefault3DLine_EventSink.h"

namespace Norvaskel {

// Tool "tz_Cable Carrier Tool".
class CCableCarrierToolDef
    : public ObjectTool<DisciplineTool_EventSink<RVFC::PluginSupport::RVToolDefault3DLine_EventSink,
                                                 "NK_CablecarrierComponent", Discipline::kCableCarrier>> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{19C3D055-C9B5-4190-BAF6-7E08F064C951}");

    explicit CCableCarrierToolDef(HostCallback* callback) : ObjectTool(callback, "tz_Cable Carrier Tool") {}
};

}  // namespace Norvaskel
