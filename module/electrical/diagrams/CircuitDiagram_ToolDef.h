#pragma once
#include "rvfc/RVExtension.h"
#include "rvfc/RVToolDefaultEventSink.h"

namespace Norvaskel {

// The host's default point tool placing one "NK_CircuitDiagram".
class CircuitDiagram_ToolDef_EventSink final : public RVFC::RVToolDefaultPoint_EventSink {
public:
    explicit CircuitDiagram_ToolDef_EventSink(HostCallback* context)
        : RVToolDefaultPoint_EventSink(context, "NK_CircuitDiagram") {}
};

// Tool "tz_CircuitDiagram Tool".
class CircuitDiagram_ToolDef : public RVFC::RVExtensionTool {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{11137582-C83F-408F-9D90-3B055B4D0643}");

    explicit CircuitDiagram_ToolDef(HostCallback* callback) : RVExtensionTool(callback, "tz_CircuitDiagram Tool", 1) {}

    // One click places the diagram.
    int32_t GetPointsPerAction() override { return 1; }

protected:
    RVFC::RVTool_EventSink* CreateEventSink(HostCallback* context) override {
        return new CircuitDiagram_ToolDef_EventSink(context);
    }
};

}  // namespace Norvaskel
