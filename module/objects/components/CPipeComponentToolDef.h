#pragma once
#include "objects/components/RVToolDefault3DLine_EventSink.h"
#include "rvfc/RVExtension.h"

namespace Norvaskel {

class CPipeComponentToolDef_EventSink : public RVFC::PluginSupport::RVToolDefault3DLine_EventSink {
public:
    explicit CPipeComponentToolDef_EventSink(HostCallback* context)
        : RVToolDefault3DLine_EventSink(context, "NK_PipeComponent", Norvaskel::Discipline::kPiping) {}
};

// Tool "tz_PipeComponent Tool".
class CPipeComponentToolDef : public RVFC::RVExtensionTool {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{CEC0F82B-1BDB-41AB-A0DB-C76BDC883FCF}");

    explicit CPipeComponentToolDef(HostCallback* callback) : RVExtensionTool(callback, "tz_PipeComponent Tool", 1) {}

protected:
    RVFC::RVTool_EventSink* CreateEventSink(HostCallback* context) override {
        return new CPipeComponentToolDef_EventSink(context);
    }
};

}  // namespace Norvaskel
