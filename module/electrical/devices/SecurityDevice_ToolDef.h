#pragma once
#include "electrical/devices/ElectricalDeviceExtension.h"

namespace Norvaskel {

// The framework's point tool for "NK_SecurityDevice".
class SecurityDevice_ToolDef_EventSink final : public DeviceTool_EventSink {
public:
    explicit SecurityDevice_ToolDef_EventSink(HostCallback* context)
        : DeviceTool_EventSink(context, "NK_SecurityDevice") {}
};

// Tool "tz_SecurityDevice Tool".
class SecurityDevice_ToolDef : public ElectricalDeviceTool<SecurityDevice_ToolDef_EventSink> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{3483E6D1-DE06-413B-8A3E-9B3BDFF8380A}");

    explicit SecurityDevice_ToolDef(HostCallback* callback)
        : ElectricalDeviceTool(callback, "tz_SecurityDevice Tool") {}
};

}  // namespace Norvaskel
