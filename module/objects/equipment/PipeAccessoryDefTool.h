#pragma once
#include "rvfc/RVExtension.h"
#include "rvfc/RVToolDefaultEventSink.h"

namespace Norvaskel {

// The framework's point tool for "NK_PipeAccessory".
class PipeAccessoryDefTool_EventSink final : public RVFC::RVToolDefaultPoint_EventSink {
public:
    explicit PipeAccessoryDefTool_EventSink(HostCallback* context)
        : RVToolDefaultPoint_EventSink(context, "NK_PipeAccessory") {}
};

// Tool "tz_PipeAccessory TOOL".
class PipeAccessoryDefTool : public RVFC::RVExtensionTool {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{B6C7099C-293D-406F-AEFF-0800939AE943}");

    explicit PipeAccessoryDefTool(HostCallback* callback) : RVExtensionTool(callback, "tz_PipeAccessory TOOL", 1) {}

    // One click places the object.
    int32_t GetPointsPerAction() override { return 1; }

protected:
    RVFC::RVTool_EventSink* CreateEventSink(HostCallback* context) override {
        return new PipeAccessoryDefTool_EventSink(context);
    }
};

}  // namespace Norvaskel
