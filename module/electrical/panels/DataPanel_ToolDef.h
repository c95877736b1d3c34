#pragma once
#include "electrical/devices/ElectricalDeviceExtension.h"

namespace Norvaskel {

// The framework's point tool for "NK_DataPanel".
class DataPanel_ToolDef_EventSink final : public DeviceTool_EventSink {
public:
    explicit DataPanel_ToolDef_EventSink(HostCallback* context) : DeviceTool_EventSink(context, "NK_DataPanel") {}
};

// Tool "tz_DataPanel Tool".
class DataPanel_ToolDef : public ElectricalDeviceTool<DataPanel_ToolDef_EventSink> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{98332F62-C098-4523-B798-2064D2A84E3E}");

    explicit DataPanel_ToolDef(HostCallback* callback) : ElectricalDeviceTool(callback, "tz_DataPanel Tool") {}
};

}  // namespace Norvaskel
