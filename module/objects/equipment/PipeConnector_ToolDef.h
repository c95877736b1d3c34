#pragma once
#include "shared/ObjectTool.h"

namespace Norvaskel {

using PipeConnector_ToolDef =
    ObjectTool<RVGUID::Parse("{19EFA944-4981-441C-A826-B0D0E9341E04}"), "tz_PipeConnector Tool">;

}  // namespace Norvaskel
