#pragma once
#include "electrical/devices/ElectricalDeviceExtension.h"

namespace Norvaskel {

// The framework's point tool for "NK_NurseCallDevice".
class NurseCallDevice_ToolDef_EventSink final : public DeviceTool_EventSink {
public:
    explicit NurseCallDevice_ToolDef_EventSink(HostCallback* context)
        : DeviceTool_EventSink(context, "NK_NurseCallDevice") {}
};

// Tool "tz_NurseCallDevice Tool".
class NurseCallDevice_ToolDef : public ElectricalDeviceTool<NurseCallDevice_ToolDef_EventSink> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{24FE09BB-09EC-4A8B-98AD-395722104269}");

    explicit NurseCallDevice_ToolDef(HostCallback* callback)
        : ElectricalDeviceTool(callback, "tz_NurseCallDevice Tool") {}
};

}  // namespace Norvaskel
