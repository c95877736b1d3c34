#pragma once
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Tool "tz_ElectricalSwitch Tool".
class ElectricalSwitch_ToolDef : public RVFC::RVExtensionTool {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{4D50F0FD-1060-4D10-8C9C-AF31F910D151}");

    explicit ElectricalSwitch_ToolDef(HostCallback* callback)
        : RVExtensionTool(callback, "tz_ElectricalSwitch Tool", 1) {}
};

}  // namespace Norvaskel
