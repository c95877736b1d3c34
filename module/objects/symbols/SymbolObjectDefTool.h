#pragma once
#include "shared/PointTool.h"

namespace Norvaskel {

using SymbolObjectDefTool =
    PointTool<RVGUID::Parse("{41131A71-E87D-40FA-A19F-D7E3C7CABA20}"), "tz_SymbolObject Tool", "NK_SymbolObject">;

}  // namespace Norvaskel
