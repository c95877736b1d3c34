#pragma once
#include "objects/PointTool.h"

namespace Norvaskel {

// Tool "tz_SwitchBoard Tool".
class SwitchBoard_ToolDef : public PointTool<"NK_SwitchBoard"> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{79850A35-2045-4F9D-B5D9-9B48ADB87010}");

    explicit SwitchBoard_ToolDef(HostCallback* callback) : PointTool(callback, "tz_SwitchBoard Tool") {}
};

}  // namespace Norvaskel
