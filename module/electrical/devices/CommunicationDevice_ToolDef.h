#pragma once
#include "core/kinds/Electrical.h"
#include "shared/PointTool.h"

namespace Norvaskel {

using CommunicationDevice_ToolDef = PointTool<Kinds::CommunicationDevice>;

}  // namespace Norvaskel
