/*
 * Finds the drawing's parametric objects that carry one of the given universal names and keeps
 * those whose reference level is among the given levels. Each one is recorded in the open undo
 * step and then recalculated. ElectricalDeviceObjectNames supplies the names of every electrical
 * device type for such a call.
 */
#include "model/electrical/LevelResets.h"

#include <algorithm>

#include "core/host/ObjectCollector.h"
#include "core/host/UndoScope.h"
#include "core/records/ElectricalDeviceTypes.h"
#include "core/records/SharedParams.h"
#include "rvfc/RVParametricObj.h"

namespace Norvaskel {

void ResetObjectsOnLevels(const std::vector<TXString>& names, const std::vector<int32_t>& levels) {
    // Returns before any drawing walk when either list is empty.
    if (levels.empty() || names.empty()) return;
    ObjectCollector collector;
    ObjectHandleList objects;
    collector.CollectByTypesAndNames(objects, RVTraversal::kAllDrawing, {RVObjectType::kParametric}, names);
    const UndoScope recording;
    for (const RVHandle object : objects) {
        const RVFC::RVObjects::RVParametricObj parametric(object);
        // Objects whose format has no reference level parameter are skipped rather than read.
        if (!parametric.Has(SharedParam::kReferenceLevel)) continue;
        const auto level = static_cast<int32_t>(parametric.Get(SharedParam::kReferenceLevel).ToInteger());
        if (std::find(levels.begin(), levels.end(), level) == levels.end()) continue;
        // Recorded before the reset, so the undo step holds the object as it stood before
        // recalculation.
        recording.RecordBeforeModify(object);
        parametric.ResetObject();
    }
}

std::vector<TXString> ElectricalDeviceObjectNames() {
    std::vector<TXString> names;
    for (const ElectricalDeviceType type : GetElectricalDeviceTypes())
        names.push_back(GetElectricalDeviceObjectName(type));
    return names;
}

}  // namespace Norvaskel
