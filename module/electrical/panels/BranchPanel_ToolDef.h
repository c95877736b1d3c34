#pragma once
#include "electrical/devices/ElectricalDeviceExtension.h"

namespace Norvaskel {

// The framework's point tool for "NK_BranchPanel".
class BranchPanel_ToolDef_EventSink final : public DeviceTool_EventSink {
public:
    explicit BranchPanel_ToolDef_EventSink(HostCallback* context) : DeviceTool_EventSink(context, "NK_BranchPanel") {}
};

// Tool "tz_BranchPanel Tool".
class BranchPanel_ToolDef : public ElectricalDeviceTool<BranchPanel_ToolDef_EventSink> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{D1561DA5-1D15-4103-A735-789549EC5C81}");

    explicit BranchPanel_ToolDef(HostCallback* callback) : ElectricalDeviceTool(callback, "tz_BranchPanel Tool") {}
};

}  // namespace Norvaskel
