#pragma once
#include "shared/PointTool.h"

namespace Norvaskel {

using TelephoneDevice_ToolDef =
    PointTool<RVGUID::Parse("{C7F83469-B254-490E-897D-E125EBDE81B1}"), "tz_TelephoneDevice Tool", "NK_TelephoneDevice">;

}  // namespace Norvaskel
