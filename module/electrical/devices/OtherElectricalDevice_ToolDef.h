#pragma once
#include "electrical/devices/ElectricalDeviceExtension.h"

namespace Norvaskel {

// The framework's point tool for "NK_OtherElectricalDevice".
class OtherElectricalDevice_ToolDef_EventSink final : public DeviceTool_EventSink {
public:
    explicit OtherElectricalDevice_ToolDef_EventSink(HostCallback* context)
        : DeviceTool_EventSink(context, "NK_OtherElectricalDevice") {}
};

// Tool "tz_OtherElectricalDevice Tool".
class OtherElectricalDevice_ToolDef : public ElectricalDeviceTool<OtherElectricalDevice_ToolDef_EventSink> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{FF59D5FB-96C4-40D8-86E3-7E3F445470C6}");

    explicit OtherElectricalDevice_ToolDef(HostCallback* callback)
        : ElectricalDeviceTool(callback, "tz_OtherElectricalDevice Tool") {}
};

}  // namespace Norvaskel
