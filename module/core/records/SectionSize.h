#pragma once
// The cross-section of one end of a component.
#include <cstdint>

#include "core/records/ComponentCodes.h"
#include "core/records/DimensionRecord.h"

namespace Norvaskel {

struct SectionSize {
    DimensionRecord Width;  // the diameter of a round section
    DimensionRecord Height;
    int32_t Shape = SectionShape::kUnset;
};

}  // namespace Norvaskel
