#pragma once
#include "core/kinds/Connectors.h"
#include "shared/ObjectTool.h"

namespace Norvaskel {

using DuctConnector_ToolDef = ObjectTool<Kinds::DuctConnector::Tool>;

}  // namespace Norvaskel
