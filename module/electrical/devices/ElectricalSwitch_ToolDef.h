#pragma once
#include "objects/PointTool.h"

namespace Norvaskel {

// Tool "tz_ElectricalSwitch Tool".
class ElectricalSwitch_ToolDef : public PointTool<"NK_ElectricalSwitch"> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{4D50F0FD-1060-4D10-8C9C-AF31F910D151}");

    explicit ElectricalSwitch_ToolDef(HostCallback* callback) : PointTool(callback, "tz_ElectricalSwitch Tool") {}
};

}  // namespace Norvaskel
