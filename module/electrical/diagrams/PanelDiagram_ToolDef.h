#pragma once
#include "core/kinds/Electrical.h"
#include "shared/PointTool.h"

namespace Norvaskel {

using PanelDiagram_ToolDef = PointTool<Kinds::PanelDiagram>;

}  // namespace Norvaskel
