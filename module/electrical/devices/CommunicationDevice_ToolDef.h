#pragma once
#include "shared/PointTool.h"

namespace Norvaskel {

using CommunicationDevice_ToolDef = PointTool<RVGUID::Parse("{17FB4513-BD95-4689-8CC9-0905CCC86CC7}"),
                                              "tz_CommunicationDevice Tool", "NK_CommunicationDevice">;

}  // namespace Norvaskel
