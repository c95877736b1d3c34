/*
 * Moves a named object by the plan offset of a reported move, recording its prior state for undo
 * first so that the move joins the open undo event.
 */
#include "core/host/CompanionMove.h"

#include <cmath>

#include "core/host/UndoScope.h"
#include "rvfc/SDKLayer.h"

namespace Norvaskel {

namespace {
// Offsets this small are no move.
constexpr double kTolerance = 1e-9;
}  // namespace

bool ApplyStoredTransformToNamedObject(const TXString& name, const RVObjectStateEvent& event, uint8_t regenerate) {
    HostSDK* sdk = gSDK;
    const RVHandle object = sdk->FindObjectByName(name);
    if (!object) return false;
    const RVPoint3D& offset = event.transform.offset;
    // Only x and y are tested and applied; z is passed as 0, so a purely vertical move returns
    // false and changes nothing.
    if (std::abs(offset.x) < kTolerance && std::abs(offset.y) < kTolerance) return false;
    const UndoScope recording;
    // The state is recorded before MoveObject3D, so undo holds the position the object had.
    recording.RecordBeforeModify(object);
    sdk->MoveObject3D(object, offset.x, offset.y, 0, false);
    if (regenerate == 1) sdk->RegenerateObject(object);
    return true;
}

}  // namespace Norvaskel
