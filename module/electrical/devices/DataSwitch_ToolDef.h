#pragma once
#include "objects/PointTool.h"

namespace Norvaskel {

// Tool "tz_DataSwitch Tool".
class DataSwitch_ToolDef : public PointTool<"NK_DataSwitch"> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{761CF0B7-21FF-4A52-8D62-7D1B0A4F25CD}");

    explicit DataSwitch_ToolDef(HostCallback* callback) : PointTool(callback, "tz_DataSwitch Tool") {}
};

}  // namespace Norvaskel
