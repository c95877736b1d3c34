/*
 * Sets the thickness of an object's insulation and lining from their types' size ranges. For each
 * layer that goes by range and has a type, the range list of the discipline is read (the
 * insulation list or the lining list), the thickness for the size is looked up, and it is written
 * to the object before the layer record takes it.
 */
#include "model/components/ThicknessByRange.h"

#include "core/records/SharedParams.h"
#include "settings/InsulationTypes.h"

namespace Norvaskel {

namespace {

void ApplyToLayer(RVFC::RVObjects::RVParametricObj& object, Discipline discipline, InsulationLayer& layer, bool lining,
                  double size, const RVFC::RVParam<double>& parameter) {
    InsulationRangeList ranges;
    // A failed read of the ranges or a size no range covers leaves both the object and the layer
    // as they are.
    if (!ReadInsulationRanges(discipline, ranges, lining)) return;
    double thickness = 0;
    if (!LookupRangeThickness(GetRangesOfInsulation(ranges, layer.ID, false), size, thickness)) return;
    // The layer takes the thickness only after the object accepts it, so a failed write leaves
    // layer and object agreeing.
    if (thickness != layer.Thickness && object.Set(parameter, thickness)) layer.Thickness = thickness;
}

}  // namespace

void ApplyThicknessByRange(RVFC::RVObjects::RVParametricObj& object, Discipline discipline,
                           const DimensionRecord& width, InsulationLayer& insulation, bool insulationByRange,
                           InsulationLayer& lining, bool liningByRange) {
    if (insulationByRange && insulation.ID != -1)
        ApplyToLayer(object, discipline, insulation, false, width.Outer, SharedParam::kInsulationThickness);
    if (liningByRange && lining.ID != -1)
        ApplyToLayer(object, discipline, lining, true, width.Inner, SharedParam::kLiningThickness);
}

}  // namespace Norvaskel
