#pragma once
#include "objects/PointTool.h"

namespace Norvaskel {

// Tool "tz_DataPanel Tool".
class DataPanel_ToolDef : public PointTool<"NK_DataPanel"> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{98332F62-C098-4523-B798-2064D2A84E3E}");

    explicit DataPanel_ToolDef(HostCallback* callback) : PointTool(callback, "tz_DataPanel Tool") {}
};

}  // namespace Norvaskel
