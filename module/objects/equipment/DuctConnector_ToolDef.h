#pragma once
#include "shared/ObjectTool.h"

namespace Norvaskel {

using DuctConnector_ToolDef =
    ObjectTool<RVGUID::Parse("{67C6B128-5CF8-4CAB-AC5C-5B45E010B5A5}"), "tz_DuctConnector Tool">;

}  // namespace Norvaskel
