#pragma once
#include "core/kinds/Connectors.h"
#include "shared/ObjectTool.h"

namespace Norvaskel {

using PipeConnector_ToolDef = ObjectTool<Kinds::PipeConnector::Tool>;

}  // namespace Norvaskel
