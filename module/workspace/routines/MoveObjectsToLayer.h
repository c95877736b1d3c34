#pragma once
// The layer move of the script library: the selected objects go to one design
// layer, chosen by the script or asked of the user.
#include <cstdint>

#include "sdk/SDKTypes.h"

namespace Norvaskel {

// Asks the user for one design layer in the layer dialog, with the layer of
// internal index `remembered` ticked when that index still names a layer.
// Null on Cancel, with no layer ticked or with several.
RVHandle AskForTargetLayer(int32_t remembered);

// Moves every selected object that is not locked and lies on another layer
// into `target`, and deselects every selected object, in one undo step "Move
// objects to layer". Answers how many objects moved; nothing happens when
// `target` is not a layer.
int32_t MoveSelectionToLayer(RVHandle target);

}  // namespace Norvaskel
