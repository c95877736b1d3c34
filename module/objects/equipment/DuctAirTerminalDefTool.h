#pragma once
#include "rvfc/RVExtension.h"
#include "rvfc/RVToolDefaultEventSink.h"

namespace Norvaskel {

// The framework's point tool for "NK_AirTerminal".
class DuctAirTerminalDefTool_EventSink final : public RVFC::RVToolDefaultPoint_EventSink {
public:
    explicit DuctAirTerminalDefTool_EventSink(HostCallback* context)
        : RVToolDefaultPoint_EventSink(context, "NK_AirTerminal") {}
};

// Tool "tz_Air Terminal Tool".
class DuctAirTerminalDefTool : public RVFC::RVExtensionTool {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{7D6FB0EB-C532-4071-BF18-B86CB284F242}");

    explicit DuctAirTerminalDefTool(HostCallback* callback) : RVExtensionTool(callback, "tz_Air Terminal Tool", 1) {}

    // One click places the object.
    int32_t GetPointsPerAction() override { return 1; }

protected:
    RVFC::RVTool_EventSink* CreateEventSink(HostCallback* context) override {
        return new DuctAirTerminalDefTool_EventSink(context);
    }
};

}  // namespace Norvaskel
