#pragma once
#include "objects/components/ComponentTools.h"

namespace Norvaskel {

using CPipeComponentToolDef = RunTool<RVGUID::Parse("{CEC0F82B-1BDB-41AB-A0DB-C76BDC883FCF}"), "tz_PipeComponent Tool",
                                      "NK_PipeComponent", Discipline::kPiping>;

}  // namespace Norvaskel
