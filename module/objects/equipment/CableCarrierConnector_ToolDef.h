#pragma once
#include "shared/ObjectTool.h"

namespace Norvaskel {

using CableCarrierConnector_ToolDef =
    ObjectTool<RVGUID::Parse("{5BD5EDC9-1E00-474A-B76E-E081DC8F3E41}"), "tz_CableCarrierConnector Tool">;

}  // namespace Norvaskel
