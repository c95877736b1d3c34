#pragma once
#include "electrical/devices/ElectricalDeviceExtension.h"

namespace Norvaskel {

// The framework's point tool for "NK_ElectricalFixture".
class ElectricalFixture_ToolDef_EventSink final : public DeviceTool_EventSink {
public:
    explicit ElectricalFixture_ToolDef_EventSink(HostCallback* context)
        : DeviceTool_EventSink(context, "NK_ElectricalFixture") {}
};

// Tool "tz_ElectricalFixture Tool".
class ElectricalFixture_ToolDef : public ElectricalDeviceTool<ElectricalFixture_ToolDef_EventSink> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{77855081-ECBD-4BC3-B352-D07559B000AB}");

    explicit ElectricalFixture_ToolDef(HostCallback* callback)
        : ElectricalDeviceTool(callback, "tz_ElectricalFixture Tool") {}
};

}  // namespace Norvaskel
