#pragma once
#include "electrical/devices/ElectricalDeviceExtension.h"

namespace Norvaskel {

// The framework's point tool for "NK_ElectricalSwitch".
class ElectricalSwitch_ToolDef_EventSink final : public DeviceTool_EventSink {
public:
    explicit ElectricalSwitch_ToolDef_EventSink(HostCallback* context)
        : DeviceTool_EventSink(context, "NK_ElectricalSwitch") {}
};

// Tool "tz_ElectricalSwitch Tool".
class ElectricalSwitch_ToolDef : public ElectricalDeviceTool<ElectricalSwitch_ToolDef_EventSink> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{4D50F0FD-1060-4D10-8C9C-AF31F910D151}");

    explicit ElectricalSwitch_ToolDef(HostCallback* callback)
        : ElectricalDeviceTool(callback, "tz_ElectricalSwitch Tool") {}
};

}  // namespace Norvaskel
