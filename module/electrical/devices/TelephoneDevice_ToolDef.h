#pragma once
#include "electrical/devices/ElectricalDeviceExtension.h"

namespace Norvaskel {

// The framework's point tool for "NK_TelephoneDevice".
class TelephoneDevice_ToolDef_EventSink final : public DeviceTool_EventSink {
public:
    explicit TelephoneDevice_ToolDef_EventSink(HostCallback* context)
        : DeviceTool_EventSink(context, "NK_TelephoneDevice") {}
};

// Tool "tz_TelephoneDevice Tool".
class TelephoneDevice_ToolDef : public ElectricalDeviceTool<TelephoneDevice_ToolDef_EventSink> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{C7F83469-B254-490E-897D-E125EBDE81B1}");

    explicit TelephoneDevice_ToolDef(HostCallback* callback)
        : ElectricalDeviceTool(callback, "tz_TelephoneDevice Tool") {}
};

}  // namespace Norvaskel
