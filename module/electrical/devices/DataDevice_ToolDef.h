#pragma once
#include "electrical/devices/ElectricalDeviceExtension.h"

namespace Norvaskel {

// The framework's point tool for "NK_DataDevice".
class DataDevice_ToolDef_EventSink final : public DeviceTool_EventSink {
public:
    explicit DataDevice_ToolDef_EventSink(HostCallback* context) : DeviceTool_EventSink(context, "NK_DataDevice") {}
};

// Tool "tz_DataDevice Tool".
class DataDevice_ToolDef : public ElectricalDeviceTool<DataDevice_ToolDef_EventSink> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{EABA6479-1B0C-4C35-8BE6-556B87664B24}");

    explicit DataDevice_ToolDef(HostCallback* callback) : ElectricalDeviceTool(callback, "tz_DataDevice Tool") {}
};

}  // namespace Norvaskel
