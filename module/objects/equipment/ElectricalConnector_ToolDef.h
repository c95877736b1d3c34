#pragma once
#include "core/kinds/Connectors.h"
#include "shared/ObjectTool.h"

namespace Norvaskel {

using ElectricalConnector_ToolDef = ObjectTool<Kinds::ElectricalConnector::Tool>;

}  // namespace Norvaskel
