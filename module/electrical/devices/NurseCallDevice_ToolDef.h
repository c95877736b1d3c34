#pragma once
#include "objects/PointTool.h"

namespace Norvaskel {

// Tool "tz_NurseCallDevice Tool".
class NurseCallDevice_ToolDef : public PointTool<"NK_NurseCallDevice"> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{24FE09BB-09EC-4A8B-98AD-395722104269}");

    explicit NurseCallDevice_ToolDef(HostCallback* callback) : PointTool(callback, "tz_NurseCallDevice Tool") {}
};

}  // namespace Norvaskel
