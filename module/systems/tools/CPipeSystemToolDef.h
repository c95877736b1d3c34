#pragma once
#include "systems/tools/SystemToolDef.h"

namespace Norvaskel {

using CPipeSystemToolDef =
    SystemToolDef<RVGUID::Parse("{BD68D579-7C75-464B-A108-83D229294376}"), "tz_PipeSystem Tool", Discipline::kPiping>;

}  // namespace Norvaskel
