#pragma once
#include "core/kinds/Electrical.h"
#include "shared/PointTool.h"

namespace Norvaskel {

using LightingFixture_ToolDef = PointTool<Kinds::LightingFixture>;

}  // namespace Norvaskel
