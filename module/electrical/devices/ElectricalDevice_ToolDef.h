#pragma once
#include "objects/PointTool.h"

namespace MEP::Electrical {

// The framework's point tool for "NK_ElectricalDevice".
class ElectricalDevice_ToolDef_EventSink final : public RVFC::RVToolDefaultPoint_EventSink {
public:
    explicit ElectricalDevice_ToolDef_EventSink(HostCallback* context)
        : RVToolDefaultPoint_EventSink(context, "NK_ElectricalDevice") {}
};

// Tool "tz_ElectricalDevice Tool".
class ElectricalDevice_ToolDef
    : public Norvaskel::PointTool<"NK_ElectricalDevice", ElectricalDevice_ToolDef_EventSink> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{CF0265BE-5119-4A8F-8B22-01435E1794B8}");

    explicit ElectricalDevice_ToolDef(HostCallback* callback) : PointTool(callback, "tz_ElectricalDevice Tool") {}
};

}  // namespace MEP::Electrical
