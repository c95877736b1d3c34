#pragma once
#include "objects/PointTool.h"

namespace Norvaskel {

// Tool "tz_SecurityDevice Tool".
class SecurityDevice_ToolDef : public PointTool<"NK_SecurityDevice"> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{3483E6D1-DE06-413B-8A3E-9B3BDFF8380A}");

    explicit SecurityDevice_ToolDef(HostCallback* callback) : PointTool(callback, "tz_SecurityDevice Tool") {}
};

}  // namespace Norvaskel
