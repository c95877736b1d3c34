#pragma once
#include "electrical/devices/ElectricalDeviceExtension.h"

namespace Norvaskel {

// The framework's point tool for "NK_FireAlarmDevice".
class FireAlarmDevice_ToolDef_EventSink final : public DeviceTool_EventSink {
public:
    explicit FireAlarmDevice_ToolDef_EventSink(HostCallback* context)
        : DeviceTool_EventSink(context, "NK_FireAlarmDevice") {}
};

// Tool "tz_FireAlarmDevice Tool".
class FireAlarmDevice_ToolDef : public ElectricalDeviceTool<FireAlarmDevice_ToolDef_EventSink> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{8B04A40A-F4AF-4678-84AF-CF2F10CBEC61}");

    explicit FireAlarmDevice_ToolDef(HostCallback* callback)
        : ElectricalDeviceTool(callback, "tz_FireAlarmDevice Tool") {}
};

}  // namespace Norvaskel
