#pragma once
#include "core/kinds/Placeholders.h"
#include "objects/placeholders/RVToolMEPPlaceholder_EventSink.h"

namespace Norvaskel {

using CDuctPlaceholderToolDef = PlaceholderTool<Kinds::DuctPlaceholder, Discipline::kDucting>;

}  // namespace Norvaskel
