#pragma once
#include "objects/PointTool.h"

namespace Norvaskel {

// Tool "tz_Air Terminal Tool".
class DuctAirTerminalDefTool : public PointTool<"NK_AirTerminal"> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{7D6FB0EB-C532-4071-BF18-B86CB284F242}");

    explicit DuctAirTerminalDefTool(HostCallback* callback) : PointTool(callback, "tz_Air Terminal Tool") {}
};

}  // namespace Norvaskel
