#pragma once
#include "electrical/devices/ElectricalDeviceExtension.h"

namespace Norvaskel {

// The framework's point tool for "NK_SwitchBoard".
class SwitchBoard_ToolDef_EventSink final : public DeviceTool_EventSink {
public:
    explicit SwitchBoard_ToolDef_EventSink(HostCallback* context) : DeviceTool_EventSink(context, "NK_SwitchBoard") {}
};

// Tool "tz_SwitchBoard Tool".
class SwitchBoard_ToolDef : public ElectricalDeviceTool<SwitchBoard_ToolDef_EventSink> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{79850A35-2045-4F9D-B5D9-9B48ADB87010}");

    explicit SwitchBoard_ToolDef(HostCallback* callback) : ElectricalDeviceTool(callback, "tz_SwitchBoard Tool") {}
};

}  // namespace Norvaskel
