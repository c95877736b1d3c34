#pragma once
#include "core/kinds/Electrical.h"
#include "shared/PointTool.h"

namespace Norvaskel {

using DataPanel_ToolDef = PointTool<Kinds::DataPanel>;

}  // namespace Norvaskel
