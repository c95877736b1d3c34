#pragma once
#include "objects/placeholders/RVToolMEPPlaceholder_EventSink.h"

namespace Norvaskel {

using CDuctPlaceholderToolDef = PlaceholderTool<RVGUID::Parse("{6439CCEF-2CB1-4716-A58D-489C44997563}"),
                                                "tz_DuctPlaceholder Tool", "NK_DuctPlaceholder", Discipline::kDucting>;

}  // namespace Norvaskel
