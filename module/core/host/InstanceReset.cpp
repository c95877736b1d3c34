/*
 * Regenerates every parametric object of a given name across the whole drawing. Each object is
 * recorded for undo before it changes, and an optional progress display is sized to the number of
 * objects.
 */
#include "core/host/InstanceReset.h"

#include <algorithm>
#include <limits>

#include "ProgressInterface.h"
#include "core/host/ObjectCollector.h"
#include "core/host/UndoScope.h"
#include "rvfc/RVCOMPtr.h"
#include "rvfc/SDKLayer.h"

namespace Norvaskel {
namespace {

// The display counts in 16 bits; longer runs show as full.
int16_t ProgressSteps(size_t count) {
    // For 40000 instances the display gets 32767 steps.
    return static_cast<int16_t>(std::min<size_t>(count, std::numeric_limits<int16_t>::max()));
}

}  // namespace

void ResetAllInstances(const TXString& universalName, bool showProgress) {
    HostSDK* sdk = gSDK;
    // The name must resolve to an object before any instances are searched for.
    if (universalName.IsEmpty() || !sdk->FindObjectByName(universalName)) return;
    const UndoScope recording;
    ObjectCollector collector;
    ObjectHandleList instances;
    collector.CollectByTypeAndName(instances, RVTraversal::kAllDrawing, RVObjectType::kParametric, universalName);
    if (instances.empty()) return;

    RVFC::RVCOMPtr<ProgressInterface> progress(ProgressInterface::kID);
    // Without a progress interface nothing is regenerated, even when no progress was asked for.
    if (!progress) return;
    if (showProgress) progress->Open("Updating all instances of: " + universalName, ProgressSteps(instances.size()));
    for (size_t i = 0; i < instances.size(); ++i) {
        recording.RecordBeforeModify(instances[i]);
        sdk->RegenerateObject(instances[i]);
        if (showProgress) progress->SetPosition(ProgressSteps(i));
    }
    progress->Close();
}

}  // namespace Norvaskel
