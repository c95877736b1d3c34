#pragma once
#include "shared/PointTool.h"

namespace Norvaskel {

using CClassLegendObj_DefTool =
    PointTool<RVGUID::Parse("{7EFC1787-4343-4CED-B92A-0DD738C85235}"), "tz_ClassLegend Tool", "NK_ClassLegend">;

}  // namespace Norvaskel
