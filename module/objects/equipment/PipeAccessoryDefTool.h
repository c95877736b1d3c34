#pragma once
#include "objects/PointTool.h"

namespace Norvaskel {

// Tool "tz_PipeAccessory TOOL".
class PipeAccessoryDefTool : public PointTool<"NK_PipeAccessory"> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{B6C7099C-293D-406F-AEFF-0800939AE943}");

    explicit PipeAccessoryDefTool(HostCallback* callback) : PointTool(callback, "tz_PipeAccessory TOOL") {}
};

}  // namespace Norvaskel
