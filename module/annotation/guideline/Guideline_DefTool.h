#pragma once
#include "rvfc/RVExtension.h"
#include "rvfc/RVToolDefaultEventSink.h"

namespace Norvaskel {

// The framework's point tool: one click places a guideline.
class Guideline_DefTool_EventSink final : public RVFC::RVToolDefaultPoint_EventSink {
public:
    explicit Guideline_DefTool_EventSink(HostCallback* context)
        : RVToolDefaultPoint_EventSink(context, "NK_Guideline") {}
};

// Tool "tz_Guideline Tool".
class Guideline_DefTool : public RVFC::RVExtensionTool {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{858AF12B-0A62-487F-89E2-6942576E2889}");

    explicit Guideline_DefTool(HostCallback* callback) : RVExtensionTool(callback, "tz_Guideline Tool", 1) {}

    int32_t GetPointsPerAction() override { return 1; }

protected:
    RVFC::RVTool_EventSink* CreateEventSink(HostCallback* context) override {
        return new Guideline_DefTool_EventSink(context);
    }
};

}  // namespace Norvaskel
