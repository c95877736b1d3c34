#pragma once
#include "rvfc/RVExtension.h"
#include "rvfc/RVToolDefaultEventSink.h"

namespace Norvaskel {

// The framework's point tool for "NK_PlumbingFixture".
class PlumbingFixtureDefTool_EventSink final : public RVFC::RVToolDefaultPoint_EventSink {
public:
    explicit PlumbingFixtureDefTool_EventSink(HostCallback* context)
        : RVToolDefaultPoint_EventSink(context, "NK_PlumbingFixture") {}
};

// Tool "tz_PlumbingFixture TOOL".
class PlumbingFixtureDefTool : public RVFC::RVExtensionTool {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{D5006FA4-7877-42EA-97C2-7C079064EB33}");

    explicit PlumbingFixtureDefTool(HostCallback* callback) : RVExtensionTool(callback, "tz_PlumbingFixture TOOL", 1) {}

    // One click places the object.
    int32_t GetPointsPerAction() override { return 1; }

protected:
    RVFC::RVTool_EventSink* CreateEventSink(HostCallback* context) override {
        return new PlumbingFixtureDefTool_EventSink(context);
    }
};

}  // namespace Norvaskel
