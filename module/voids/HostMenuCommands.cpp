#include "voids/HostMenuCommands.h"

#include <algorithm>

#include "MenuCommandsInterface.h"
#include "core/geometry/ParametricContents.h"
#include "core/host/Selection.h"
#include "core/host/UndoScope.h"
#include "rvfc/RVCOMPtr.h"
#include "rvfc/RVObject.h"
#include "rvfc/SDKLayer.h"

namespace Norvaskel {
namespace {

void RunByName(const char* name) {
    if (const RVFC::RVCOMPtr<MenuCommandsInterface> commands(MenuCommandsInterface::kID); commands)
        commands->RunMenuCommandByName(name, 0);
}

}  // namespace

void RunFitToObjects(const std::vector<RVHandle>& objects, bool keepSelection) {
    HostSDK* sdk = gSDK;
    // Within a step, undoing it gives the user's selection back.
    const UndoScope recording;
    DeselectAll(&recording);
    for (RVHandle object : objects) {
        if (!object) continue;
        recording.RecordSelectionChange(object);
        sdk->SetObjectSelected(object, 1);
        if (const RVHandle layer = RVFC::RVObjects::RVObject(object).FindContainingLayer())
            sdk->SetObjectPropertyByCode(layer, MenuCommandsInterface::kFittedLayerProperty, int32_t{0});
    }
    RunByName("Fit To Objects");
    if (!keepSelection) DeselectAll(&recording);
}

RVHandle RunClipSurface(RVHandle surface, RVHandle clip) {
    HostSDK* sdk = gSDK;
    if (!surface || !clip) return nullptr;
    std::vector<RVHandle> before;
    CollectParametricGroupMembers(surface, before);
    const UndoScope recording;
    DeselectAll(&recording);
    for (RVHandle object : {surface, clip}) {
        recording.RecordSelectionChange(object);
        sdk->SetObjectSelected(object, 1);
    }
    RunByName("Clip Surface");
    recording.RecordBeforeModify(surface);
    sdk->SetObjectSelected(surface, 0);
    sdk->RegenerateObject(surface);
    std::vector<RVHandle> after;
    CollectParametricGroupMembers(surface, after);
    for (RVHandle member : after)
        if (std::find(before.begin(), before.end(), member) == before.end()) return member;
    return nullptr;
}

}  // namespace Norvaskel
