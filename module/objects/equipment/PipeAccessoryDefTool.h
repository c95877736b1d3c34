#pragma once
#include "core/kinds/Equipment.h"
#include "shared/PointTool.h"

namespace Norvaskel {

using PipeAccessoryDefTool = PointTool<Kinds::PipeAccessory>;

}  // namespace Norvaskel
