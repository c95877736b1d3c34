#pragma once
#include "shared/PointTool.h"

namespace Norvaskel {

using CircuitDiagram_ToolDef =
    PointTool<RVGUID::Parse("{11137582-C83F-408F-9D90-3B055B4D0643}"), "tz_CircuitDiagram Tool", "NK_CircuitDiagram">;

}  // namespace Norvaskel
