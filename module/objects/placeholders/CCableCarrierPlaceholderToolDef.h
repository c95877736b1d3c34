#pragma once
#include "objects/placeholders/RVToolMEPPlaceholder_EventSink.h"

namespace Norvaskel {

using CCableCarrierPlaceholderToolDef =
    PlaceholderTool<RVGUID::Parse("{BBE74B27-9066-46EC-8582-45B758B9C2C1}"), "tz_CableCarrierPlaceholder Tool",
                    "NK_CablecarrierPlaceholder", Discipline::kCableCarrier>;

}  // namespace Norvaskel
