#pragma once
// The thickness of an insulation or a lining that follows its type's ranges,
// for a component and a placeholder alike.
#include "core/records/ComponentCodes.h"
#include "core/records/DimensionRecord.h"
#include "core/records/InsulationLayer.h"
#include "rvfc/RVParametricObj.h"

namespace Norvaskel {

// Each layer that goes by range and has a type takes the thickness its
// type's ranges give the section's width (the outer one for the insulation,
// the inner one for the lining), written to the object. A layer whose
// thickness cannot be written keeps the one the object holds, so what is
// worked out from it matches what is shown.
void ApplyThicknessByRange(RVFC::RVObjects::RVParametricObj& object, Discipline discipline,
                           const DimensionRecord& width, InsulationLayer& insulation, bool insulationByRange,
                           InsulationLayer& lining, bool liningByRange);

}  // namespace Norvaskel
