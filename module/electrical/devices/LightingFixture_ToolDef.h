#pragma once
#include "objects/PointTool.h"

namespace Norvaskel {

// Tool "tz_LightingFixture Tool".
class LightingFixture_ToolDef : public PointTool<"NK_LightingFixture"> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{E58468F3-9499-43CD-A116-00AF03634D06}");

    explicit LightingFixture_ToolDef(HostCallback* callback) : PointTool(callback, "tz_LightingFixture Tool") {}
};

}  // namespace Norvaskel
