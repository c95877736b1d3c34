#pragma once
#include "objects/PointTool.h"

namespace Norvaskel {

// Tool "tz_DataDevice Tool".
class DataDevice_ToolDef : public PointTool<"NK_DataDevice"> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{EABA6479-1B0C-4C35-8BE6-556B87664B24}");

    explicit DataDevice_ToolDef(HostCallback* callback) : PointTool(callback, "tz_DataDevice Tool") {}
};

}  // namespace Norvaskel
