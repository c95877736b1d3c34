#pragma once
// Keeps a companion object (an object's label, found by name) in step with
// the object the user moved.
#include <cstdint>

#include "HostSDK.h"
#include "IParametricEventSink.h"

namespace Norvaskel {

// Moves the object of that name by the plan offset of the move `event`
// reports, regenerating it when `regenerate` is 1, into the open undo event.
// False when there is no such object or the move has no plan offset.
bool ApplyStoredTransformToNamedObject(const TXString& name, const RVObjectStateEvent& event, uint8_t regenerate);

}  // namespace Norvaskel
