#pragma once
#include "rvfc/RVExtension.h"
#include "rvfc/RVToolDefaultEventSink.h"

namespace Norvaskel {

// The framework's point tool for "NK_Radiator": one click places a radiator,
// whose product is chosen afterwards in its Object Info pane.
class CRadiatorObj_DefTool_EventSink final : public RVFC::RVToolDefaultPoint_EventSink {
public:
    explicit CRadiatorObj_DefTool_EventSink(HostCallback* context)
        : RVToolDefaultPoint_EventSink(context, "NK_Radiator") {}
};

// Tool "tz_Radiator Tool".
class CRadiatorObj_DefTool : public RVFC::RVExtensionTool {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{2927374A-C308-4965-B4FF-D10D37736138}");

    explicit CRadiatorObj_DefTool(HostCallback* callback) : RVExtensionTool(callback, "tz_Radiator Tool", 1) {}

    int32_t GetPointsPerAction() override { return 1; }

protected:
    RVFC::RVTool_EventSink* CreateEventSink(HostCallback* context) override {
        return new CRadiatorObj_DefTool_EventSink(context);
    }
};

}  // namespace Norvaskel
