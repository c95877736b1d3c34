#include "commands/CMenu_ManageOA.h"

#include "core/host/StandardAlerts.h"
#include "core/host/UndoScope.h"
#include "dialogs/settings/CMEPSettingsDialog_ManageOA.h"
#include "rvfc/RVObjectIterator.h"
#include "rvfc/SDKLayer.h"
#include "settings/OperatingAreas.h"

namespace Norvaskel {

void ManageOperatingAreas(int32_t /*item*/) {
    HostSDK* sdk = gSDK;
    const RVHandle first = sdk->GetFirstSelectedObject();
    if (!first) {
        ShowNoObjectsSelectedAlert();
        return;
    }
    // The dialog's write to the first object and the copies to the others
    // are one step, so one undo takes the whole command back.
    UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "Mange Operating Area");
    RVFC::RVUI::CMEPSettingsDialog_ManageOA dialog(first);
    if (dialog.RunDialog({}) != 1) {
        step.SetCommit(false);
        return;
    }
    // The dialog wrote the first object's areas; its drawing follows them.
    if (CanHoldOperatingAreas(first)) sdk->RegenerateObject(first);
    OperatingAreaList areas;
    // A first object left without areas gives nothing to copy: the others
    // keep their own.
    if (!ReadOperatingAreas(first, areas)) return;
    RVFC::RVObjects::RVObjectIterator selected(first);
    for (RVHandle object = selected.Next(); object; object = selected.Next()) {
        if (object == first || !CanHoldOperatingAreas(object)) continue;
        (void)step.RecordBeforeModify(object);
        WriteOperatingAreas(object, areas);
        sdk->RegenerateObject(object);
    }
}

}  // namespace Norvaskel
