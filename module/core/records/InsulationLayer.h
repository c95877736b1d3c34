#pragma once
// An insulation or lining applied to a path object.
#include <cstdint>

#include "core/records/ComponentCodes.h"

namespace Norvaskel {

struct InsulationLayer {
    int32_t ID = -1;  // index in the discipline's insulation (or lining) list; -1 none
    double Thickness = 0;
    bool IsLining = false;                              // drawn as "NK_Lining", else "NK_Insulation"
    bool IsTransition = false;                          // distinct start and end sizes
    bool ThicknessByRange = false;                      // the thickness follows the type's ranges
    int32_t MEPCategory = ToCode(Discipline::kPiping);  // the discipline code as parameter "MEPCategory" holds it
    // The wrapped section: the component's outer size for an insulation, its
    // inner size for a lining.
    double Width = 0;
    double Height = 0;
    double EndWidth = 0;
    double EndHeight = 0;
    int32_t Shape = SectionShape::kUnset;
    int32_t EndShape = SectionShape::kUnset;
    int64_t NumSegments = 1;  // of a bent layer
    double Roughness = 0;     // of the lining type
};

}  // namespace Norvaskel
