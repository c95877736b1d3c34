#pragma once
#include "electrical/devices/ElectricalDeviceExtension.h"

namespace Norvaskel {

// The framework's point tool for "NK_Junctionbox".
class JunctionBox_ToolDef_EventSink final : public DeviceTool_EventSink {
public:
    explicit JunctionBox_ToolDef_EventSink(HostCallback* context) : DeviceTool_EventSink(context, "NK_Junctionbox") {}
};

// Tool "tz_Junctionbox Tool".
class JunctionBox_ToolDef : public ElectricalDeviceTool<JunctionBox_ToolDef_EventSink> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{A5AD66FC-37C2-46A7-B6B9-6B9AA583C93A}");

    explicit JunctionBox_ToolDef(HostCallback* callback) : ElectricalDeviceTool(callback, "tz_Junctionbox Tool") {}
};

}  // namespace Norvaskel
