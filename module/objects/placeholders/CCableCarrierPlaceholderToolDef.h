#pragma once
#include "core/kinds/Placeholders.h"
#include "objects/placeholders/RVToolMEPPlaceholder_EventSink.h"

namespace Norvaskel {

using CCableCarrierPlaceholderToolDef = PlaceholderTool<Kinds::CableCarrierPlaceholder, Discipline::kCableCarrier>;

}  // namespace Norvaskel
