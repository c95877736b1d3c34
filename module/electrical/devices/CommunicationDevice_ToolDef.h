#pragma once
#include "electrical/devices/ElectricalDeviceExtension.h"

namespace Norvaskel {

// The framework's point tool for "NK_CommunicationDevice".
class CommunicationDevice_ToolDef_EventSink final : public DeviceTool_EventSink {
public:
    explicit CommunicationDevice_ToolDef_EventSink(HostCallback* context)
        : DeviceTool_EventSink(context, "NK_CommunicationDevice") {}
};

// Tool "tz_CommunicationDevice Tool".
class CommunicationDevice_ToolDef : public ElectricalDeviceTool<CommunicationDevice_ToolDef_EventSink> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{17FB4513-BD95-4689-8CC9-0905CCC86CC7}");

    explicit CommunicationDevice_ToolDef(HostCallback* callback)
        : ElectricalDeviceTool(callback, "tz_CommunicationDevice Tool") {}
};

}  // namespace Norvaskel
