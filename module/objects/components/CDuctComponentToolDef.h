#pragma once
#include "objects/components/RVToolDefault3DLine_EventSink.h"
#include "rvfc/RVExtension.h"

namespace Norvaskel {

class CDuctComponentToolDef_EventSink : public RVFC::PluginSupport::RVToolDefault3DLine_EventSink {
public:
    explicit CDuctComponentToolDef_EventSink(HostCallback* context)
        : RVToolDefault3DLine_EventSink(context, "NK_DuctComponent", Norvaskel::Discipline::kDucting) {}
};

// Tool "tz_DuctComponent Tool".
class CDuctComponentToolDef : public RVFC::RVExtensionTool {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{98DD55BD-9362-42BD-BAB1-CF3AEC610608}");

    explicit CDuctComponentToolDef(HostCallback* callback) : RVExtensionTool(callback, "tz_DuctComponent Tool", 1) {}

protected:
    RVFC::RVTool_EventSink* CreateEventSink(HostCallback* context) override {
        return new CDuctComponentToolDef_EventSink(context);
    }
};

}  // namespace Norvaskel
