#pragma once
// One branch of a junction.
#include <cstdint>

#include "RVGeometry.h"
#include "TXString.h"
#include "core/records/ComponentCodes.h"

namespace Norvaskel {

struct JunctionLeg {
    RVVector3D Direction;  // unit direction from the middle of the run
    TXString Width;        // nominals
    TXString Height;
    double Flow = 0;                       // leaving through the leg; part of the junction's "Flow"
    double Length = -1;                    // not above 0: half the length of the run
    int32_t Shape = SectionShape::kUnset;  // -1: the run's shape
    int32_t HasOwnSection = 0;             // 1: shape and sizes replace the run's when drawn
};

}  // namespace Norvaskel
