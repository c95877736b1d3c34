#pragma once
#include "objects/PointTool.h"

namespace Norvaskel {

// Tool "tz_BranchPanel Tool".
class BranchPanel_ToolDef : public PointTool<"NK_BranchPanel"> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{D1561DA5-1D15-4103-A735-789549EC5C81}");

    explicit BranchPanel_ToolDef(HostCallback* callback) : PointTool(callback, "tz_BranchPanel Tool") {}
};

}  // namespace Norvaskel
