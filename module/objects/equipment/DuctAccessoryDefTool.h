#pragma once
#include "objects/PointTool.h"

namespace Norvaskel {

// Tool "tz_DuctAccessory TOOL".
class DuctAccessoryDefTool : public PointTool<"NK_DuctAccessory"> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{12A8FBDC-97F0-4B77-AE8D-C2D6BFDF67EC}");

    explicit DuctAccessoryDefTool(HostCallback* callback) : PointTool(callback, "tz_DuctAccessory TOOL") {}
};

}  // namespace Norvaskel
