#pragma once
#include "rvfc/RVExtension.h"
#include "rvfc/RVToolDefaultEventSink.h"

namespace Norvaskel {

// The host's default point tool placing one "NK_PanelDiagram".
class PanelDiagram_ToolDef_EventSink final : public RVFC::RVToolDefaultPoint_EventSink {
public:
    explicit PanelDiagram_ToolDef_EventSink(HostCallback* context)
        : RVToolDefaultPoint_EventSink(context, "NK_PanelDiagram") {}
};

// Tool "tz_PanelDiagram Tool".
class PanelDiagram_ToolDef : public RVFC::RVExtensionTool {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{9F64F68F-DB80-42A5-8D82-00304B5D99E2}");

    explicit PanelDiagram_ToolDef(HostCallback* callback) : RVExtensionTool(callback, "tz_PanelDiagram Tool", 1) {}

    // One click places the diagram.
    int32_t GetPointsPerAction() override { return 1; }

protected:
    RVFC::RVTool_EventSink* CreateEventSink(HostCallback* context) override {
        return new PanelDiagram_ToolDef_EventSink(context);
    }
};

}  // namespace Norvaskel
