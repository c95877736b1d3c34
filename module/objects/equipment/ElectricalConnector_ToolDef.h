#pragma once
#include "shared/ObjectTool.h"

namespace Norvaskel {

using ElectricalConnector_ToolDef =
    ObjectTool<RVGUID::Parse("{861AAB82-5EB9-449B-B57D-BD087E0642CE}"), "tz_ElectricalConnector Tool">;

}  // namespace Norvaskel
