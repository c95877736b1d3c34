#pragma once
#include "core/kinds/Electrical.h"
#include "shared/PointTool.h"

namespace Norvaskel {

using CircuitDiagram_ToolDef = PointTool<Kinds::CircuitDiagram>;

}  // namespace Norvaskel
