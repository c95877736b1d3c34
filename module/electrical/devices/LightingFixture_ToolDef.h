#pragma once
#include "electrical/devices/ElectricalDeviceExtension.h"

namespace Norvaskel {

// The framework's point tool for "NK_LightingFixture".
class LightingFixture_ToolDef_EventSink final : public DeviceTool_EventSink {
public:
    explicit LightingFixture_ToolDef_EventSink(HostCallback* context)
        : DeviceTool_EventSink(context, "NK_LightingFixture") {}
};

// Tool "tz_LightingFixture Tool".
class LightingFixture_ToolDef : public ElectricalDeviceTool<LightingFixture_ToolDef_EventSink> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{E58468F3-9499-43CD-A116-00AF03634D06}");

    explicit LightingFixture_ToolDef(HostCallback* callback)
        : ElectricalDeviceTool(callback, "tz_LightingFixture Tool") {}
};

}  // namespace Norvaskel
