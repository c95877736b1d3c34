#pragma once
#include "rvfc/RVExtension.h"
#include "rvfc/RVToolDefaultEventSink.h"

namespace Norvaskel {

// The framework's point tool for "NK_DuctAccessory".
class DuctAccessoryDefTool_EventSink final : public RVFC::RVToolDefaultPoint_EventSink {
public:
    explicit DuctAccessoryDefTool_EventSink(HostCallback* context)
        : RVToolDefaultPoint_EventSink(context, "NK_DuctAccessory") {}
};

// Tool "tz_DuctAccessory TOOL".
class DuctAccessoryDefTool : public RVFC::RVExtensionTool {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{12A8FBDC-97F0-4B77-AE8D-C2D6BFDF67EC}");

    explicit DuctAccessoryDefTool(HostCallback* callback) : RVExtensionTool(callback, "tz_DuctAccessory TOOL", 1) {}

    // One click places the object.
    int32_t GetPointsPerAction() override { return 1; }

protected:
    RVFC::RVTool_EventSink* CreateEventSink(HostCallback* context) override {
        return new DuctAccessoryDefTool_EventSink(context);
    }
};

}  // namespace Norvaskel
