#pragma once
#include "objects/PointTool.h"

namespace Norvaskel {

// Tool "tz_TelephoneDevice Tool".
class TelephoneDevice_ToolDef : public PointTool<"NK_TelephoneDevice"> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{C7F83469-B254-490E-897D-E125EBDE81B1}");

    explicit TelephoneDevice_ToolDef(HostCallback* callback) : PointTool(callback, "tz_TelephoneDevice Tool") {}
};

}  // namespace Norvaskel
