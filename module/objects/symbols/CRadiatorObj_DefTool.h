#pragma once
#include "shared/PointTool.h"

namespace Norvaskel {

// One click places a radiator, whose product is chosen afterwards in its
// Object Info pane.
using CRadiatorObj_DefTool =
    PointTool<RVGUID::Parse("{2927374A-C308-4965-B4FF-D10D37736138}"), "tz_Radiator Tool", "NK_Radiator">;

}  // namespace Norvaskel
