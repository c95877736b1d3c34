#pragma once
#include "objects/placeholders/RVToolMEPPlaceholder_EventSink.h"

namespace Norvaskel {

using CPipePlaceholderToolDef = PlaceholderTool<RVGUID::Parse("{E0FA8A30-4BB9-4C78-81C1-F70E031D090E}"),
                                                "tz_PipePlaceholder Tool", "NK_PipePlaceholder", Discipline::kPiping>;

}  // namespace Norvaskel
