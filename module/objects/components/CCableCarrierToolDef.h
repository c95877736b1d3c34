#pragma once
#include "objects/components/ComponentTools.h"

namespace Norvaskel {

using CCableCarrierToolDef = RunTool<RVGUID::Parse("{19C3D055-C9B5-4190-BAF6-7E08F064C951}"), "tz_Cable Carrier Tool",
                                     "NK_CablecarrierComponent", Discipline::kCableCarrier>;

}  // namespace Norvaskel
