#pragma once
#include "systems/tools/SystemToolDef.h"

namespace Norvaskel {

using CDuctSystemToolDef =
    SystemToolDef<RVGUID::Parse("{3C2810A8-8D72-41B1-9461-941E36B3BFDF}"), "tz_DuctSystem Tool", Discipline::kDucting>;

}  // namespace Norvaskel
