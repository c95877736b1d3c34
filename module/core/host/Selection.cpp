#include "core/host/Selection.h"

#include "core/host/UndoScope.h"
#include "rvfc/SDKLayer.h"

namespace Norvaskel {

std::vector<RVHandle> GetSelectedObjects() {
    std::vector<RVHandle> selected;
    // The walk is fixed before the callback runs, so the list is complete
    // whatever the caller changes afterwards.
    gSDK->ForEachObjectInTraversal(
        RVTraversal::kAllSelected,
        [](RVHandle object, void* list) { static_cast<std::vector<RVHandle>*>(list)->push_back(object); }, &selected);
    return selected;
}

void DeselectAll(const UndoScope* recording) {
    for (RVHandle object : GetSelectedObjects()) {
        if (recording) recording->RecordSelectionChange(object);
        gSDK->SetObjectSelected(object, 0);
    }
}

}  // namespace Norvaskel
