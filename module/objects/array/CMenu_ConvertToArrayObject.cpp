/*
 * Carries out the conversion. It gathers the selected objects that carry no array record and
 * creates the array at the plan point of the first one, inside one undo step. It then moves each
 * object into the array's profile group at the plan origin and leaves the copies to the array's
 * recalculation.
 */
#include "objects/array/CMenu_ConvertToArrayObject.h"

#include <vector>

#include "core/host/StandardAlerts.h"
#include "core/host/UndoScope.h"
#include "objects/array/ArrayParameters.h"
#include "objects/array/RVArrayObj.h"
#include "rvfc/RVObject.h"
#include "rvfc/RVObjectIterator.h"
#include "rvfc/SDKLayer.h"

namespace Norvaskel {

void ConvertSelectionToArrayObject() {
    HostSDK* sdk = gSDK;
    const RVHandle first = sdk->GetFirstSelectedObject();
    if (!first) {
        ShowNoObjectsSelectedAlert();
        return;
    }
    // Arrays are never put into another array.
    std::vector<RVHandle> collected;
    // The walk starts at the first selected object. Objects holding an array record are skipped,
    // so a selection of arrays alone returns before any undo step opens.
    RVFC::RVObjects::RVObjectIterator walk(first);
    for (RVHandle object = walk.Current(); object; object = walk.Next())
        if (!RVFC::RVObjects::RVObject(object).FindAttachedRecord(ArrayParam::kUniversalName))
            collected.push_back(object);
    if (collected.empty()) return;

    const UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "Convert to array");
    RVTransformMatrix location;
    sdk->GetObjectMatrix(collected.front(), location);
    const RVHandle array =
        sdk->CreateParametricAtPoint(ArrayParam::kUniversalName, location.offset.x, location.offset.y, 0.0, true);
    if (!array) return;
    step.RecordNewObject(array);
    const RVArrayObj wrapper(array);
    for (RVHandle object : collected) {
        step.RecordBeforeModify(object);
        wrapper.AddMember(object);
        RVTransformMatrix placement;
        sdk->GetObjectMatrix(object, placement);
        // Only x and y are zeroed so the member sits at the array's origin; z and the rotation
        // rows stay, which keeps its height and turn.
        placement.offset.x = 0;
        placement.offset.y = 0;
        sdk->SetObjectMatrix(object, placement);
    }
    // The copies are made by the recalculation, which belongs to this step.
    sdk->RegenerateObject(array);
}

}  // namespace Norvaskel
