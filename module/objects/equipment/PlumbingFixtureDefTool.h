#pragma once
#include "core/kinds/Equipment.h"
#include "shared/PointTool.h"

namespace Norvaskel {

using PlumbingFixtureDefTool = PointTool<Kinds::PlumbingFixture>;

}  // namespace Norvaskel
