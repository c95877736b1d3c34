#pragma once
#include "core/kinds/Symbols.h"
#include "shared/PointTool.h"

namespace Norvaskel {

// One click places a radiator, whose product is chosen afterwards in its
// Object Info pane.
using CRadiatorObj_DefTool = PointTool<Kinds::Radiator>;

}  // namespace Norvaskel
