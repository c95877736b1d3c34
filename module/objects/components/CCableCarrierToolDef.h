#pragma once
#include "objects/components/RVToolDefault3DLine_EventSink.h"
#include "rvfc/RVExtension.h"

namespace Norvaskel {

class CCableCarrierToolDef_EventSink : public RVFC::PluginSupport::RVToolDefault3DLine_EventSink {
public:
    explicit CCableCarrierToolDef_EventSink(HostCallback* context)
        : RVToolDefault3DLine_EventSink(context, "NK_CablecarrierComponent", Norvaskel::Discipline::kCableCarrier) {}
};

// Tool "tz_Cable Carrier Tool".
class CCableCarrierToolDef : public RVFC::RVExtensionTool {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{19C3D055-C9B5-4190-BAF6-7E08F064C951}");

    explicit CCableCarrierToolDef(HostCallback* callback) : RVExtensionTool(callback, "tz_Cable Carrier Tool", 1) {}

protected:
    RVFC::RVTool_EventSink* CreateEventSink(HostCallback* context) override {
        return new CCableCarrierToolDef_EventSink(context);
    }
};

}  // namespace Norvaskel
