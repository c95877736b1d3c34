#pragma once
#include "objects/PointTool.h"

namespace Norvaskel {

// Tool "tz_ElectricalFixture Tool".
class ElectricalFixture_ToolDef : public PointTool<"NK_ElectricalFixture"> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{77855081-ECBD-4BC3-B352-D07559B000AB}");

    explicit ElectricalFixture_ToolDef(HostCallback* callback) : PointTool(callback, "tz_ElectricalFixture Tool") {}
};

}  // namespace Norvaskel
