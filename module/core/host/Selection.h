#pragma once
// The user's selection, the one way every tool and command reads and clears
// it. Selection is the user's view of the drawing: clearing it opens no undo
// step; a caller that selects within its own step records the changes.
#include <vector>

#include "sdk/SDKTypes.h"

namespace Norvaskel {

class UndoScope;

// The selected objects of every layer, in the host's walk order.
std::vector<RVHandle> GetSelectedObjects();
// Deselects every selected object; with `recording`, each change is recorded
// with it first.
void DeselectAll(const UndoScope* recording = nullptr);

}  // namespace Norvaskel
