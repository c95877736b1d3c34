#pragma once
#include "core/kinds/Placeholders.h"
#include "objects/placeholders/RVToolMEPPlaceholder_EventSink.h"

namespace Norvaskel {

using CPipePlaceholderToolDef = PlaceholderTool<Kinds::PipePlaceholder, Discipline::kPiping>;

}  // namespace Norvaskel
