#pragma once
#include "objects/PointTool.h"

namespace Norvaskel {

// Tool "tz_Junctionbox Tool".
class JunctionBox_ToolDef : public PointTool<"NK_Junctionbox"> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{A5AD66FC-37C2-46A7-B6B9-6B9AA583C93A}");

    explicit JunctionBox_ToolDef(HostCallback* callback) : PointTool(callback, "tz_Junctionbox Tool") {}
};

}  // namespace Norvaskel
