#pragma once
#include "objects/PointTool.h"

namespace Norvaskel {

// Tool "tz_FireAlarmDevice Tool".
class FireAlarmDevice_ToolDef : public PointTool<"NK_FireAlarmDevice"> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{8B04A40A-F4AF-4678-84AF-CF2F10CBEC61}");

    explicit FireAlarmDevice_ToolDef(HostCallback* callback) : PointTool(callback, "tz_FireAlarmDevice Tool") {}
};

}  // namespace Norvaskel
