#pragma once
#include "rvfc/RVExtension.h"
#include "rvfc/RVToolDefaultEventSink.h"

namespace Norvaskel {

// The framework's point tool: one click places a class legend.
class CClassLegendObj_DefTool_EventSink final : public RVFC::RVToolDefaultPoint_EventSink {
public:
    explicit CClassLegendObj_DefTool_EventSink(HostCallback* context)
        : RVToolDefaultPoint_EventSink(context, "NK_ClassLegend") {}
};

// Tool "tz_ClassLegend Tool".
class CClassLegendObj_DefTool : public RVFC::RVExtensionTool {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{7EFC1787-4343-4CED-B92A-0DD738C85235}");

    explicit CClassLegendObj_DefTool(HostCallback* callback) : RVExtensionTool(callback, "tz_ClassLegend Tool", 1) {}

    int32_t GetPointsPerAction() override { return 1; }

protected:
    RVFC::RVTool_EventSink* CreateEventSink(HostCallback* context) override {
        return new CClassLegendObj_DefTool_EventSink(context);
    }
};

}  // namespace Norvaskel
