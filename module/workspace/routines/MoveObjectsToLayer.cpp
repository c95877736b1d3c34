#include "workspace/routines/MoveObjectsToLayer.h"

#include <vector>

#include "ObjectLockInterface.h"
#include "core/host/ObjectCollector.h"
#include "core/host/Selection.h"
#include "core/host/UndoScope.h"
#include "rvfc/RVCOMPtr.h"
#include "rvfc/RVObject.h"
#include "rvfc/SDKLayer.h"
#include "ui/dialogs/CSelectLayersDialog.h"

namespace Norvaskel {
namespace {

bool IsLayer(RVHandle object) { return object && gSDK->GetObjectTypeCode(object) == RVObjectType::kLayer; }

// A host that keeps no locks has no locked objects.
bool IsLocked(const RVFC::RVCOMPtr<ObjectLockInterface>& locks, RVHandle object) {
    return locks && locks->IsLocked(object);
}

}  // namespace

RVHandle AskForTargetLayer(int32_t remembered) {
    HostSDK* sdk = gSDK;
    RVFC::RVUI::CSelectLayersDialog dialog(RVLayerType::kDesign);
    // An index kept from an earlier call may name nothing now, or no layer.
    if (remembered != 0 && IsLayer(sdk->GetObjectByInternalIndex(remembered))) dialog.SetSelectedLayers({remembered});
    if (dialog.RunDialog({}) != RVDialogEvent::kOK) return nullptr;
    const std::vector<int32_t> ticked = dialog.GetSelectedLayers();
    if (ticked.size() != 1) return nullptr;
    const RVHandle layer = sdk->GetObjectByInternalIndex(ticked.front());
    return IsLayer(layer) ? layer : nullptr;
}

int32_t MoveSelectionToLayer(RVHandle target) {
    if (!IsLayer(target)) return 0;
    HostSDK* sdk = gSDK;
    UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "Move objects to layer");
    step.SetCommit(true);
    const RVFC::RVCOMPtr<ObjectLockInterface> locks(ObjectLockInterface::kID);
    ObjectHandleList selected;
    ObjectCollector().CollectAll(selected, RVTraversal::kAllSelected);
    int32_t moved = 0;
    for (RVHandle object : selected) {
        const RVFC::RVObjects::RVObject wrapper(object);
        if (!IsLocked(locks, object)) {
            const RVHandle layer = wrapper.FindContainingLayer();
            if (layer && layer != target) {
                step.RecordBeforeMove(object);
                if (sdk->AddObjectToContainer(object, target)) ++moved;
                step.RecordAfterMove(object);
            }
        }
        step.RecordSelectionState(object);
    }
    // Each object's selection is recorded above.
    DeselectAll();
    return moved;
}

}  // namespace Norvaskel
