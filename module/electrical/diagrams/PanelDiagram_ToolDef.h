#pragma once
#include "shared/PointTool.h"

namespace Norvaskel {

using PanelDiagram_ToolDef =
    PointTool<RVGUID::Parse("{9F64F68F-DB80-42A5-8D82-00304B5D99E2}"), "tz_PanelDiagram Tool", "NK_PanelDiagram">;

}  // namespace Norvaskel
