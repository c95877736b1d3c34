#pragma once
#include "core/kinds/Equipment.h"
#include "shared/PointTool.h"

namespace Norvaskel {

using DuctAirTerminalDefTool = PointTool<Kinds::AirTerminal>;

}  // namespace Norvaskel
