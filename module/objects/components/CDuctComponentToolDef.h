#pragma once
#include "objects/components/ComponentTools.h"

namespace Norvaskel {

using CDuctComponentToolDef = RunTool<RVGUID::Parse("{98DD55BD-9362-42BD-BAB1-CF3AEC610608}"), "tz_DuctComponent Tool",
                                      "NK_DuctComponent", Discipline::kDucting>;

}  // namespace Norvaskel
