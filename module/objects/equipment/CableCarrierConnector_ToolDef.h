#pragma once
#include "core/kinds/Connectors.h"
#include "shared/ObjectTool.h"

namespace Norvaskel {

using CableCarrierConnector_ToolDef = ObjectTool<Kinds::CableCarrierConnector::Tool>;

}  // namespace Norvaskel
