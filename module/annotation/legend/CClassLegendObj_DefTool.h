#pragma once
#include "core/kinds/Annotation.h"
#include "shared/PointTool.h"

namespace Norvaskel {

using CClassLegendObj_DefTool = PointTool<Kinds::ClassLegend>;

}  // namespace Norvaskel
