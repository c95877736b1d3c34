#pragma once
#include "electrical/devices/ElectricalDeviceExtension.h"

namespace Norvaskel {

// The framework's point tool for "NK_DataSwitch".
class DataSwitch_ToolDef_EventSink final : public DeviceTool_EventSink {
public:
    explicit DataSwitch_ToolDef_EventSink(HostCallback* context) : DeviceTool_EventSink(context, "NK_DataSwitch") {}
};

// Tool "tz_DataSwitch Tool".
class DataSwitch_ToolDef : public ElectricalDeviceTool<DataSwitch_ToolDef_EventSink> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{761CF0B7-21FF-4A52-8D62-7D1B0A4F25CD}");

    explicit DataSwitch_ToolDef(HostCallback* callback) : ElectricalDeviceTool(callback, "tz_DataSwitch Tool") {}
};

}  // namespace Norvaskel
