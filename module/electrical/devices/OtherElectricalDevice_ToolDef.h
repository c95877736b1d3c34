#pragma once
#include "objects/PointTool.h"

namespace Norvaskel {

// Tool "tz_OtherElectricalDevice Tool".
class OtherElectricalDevice_ToolDef : public PointTool<"NK_OtherElectricalDevice"> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{FF59D5FB-96C4-40D8-86E3-7E3F445470C6}");

    explicit OtherElectricalDevice_ToolDef(HostCallback* callback)
        : PointTool(callback, "tz_OtherElectricalDevice Tool") {}
};

}  // namespace Norvaskel
