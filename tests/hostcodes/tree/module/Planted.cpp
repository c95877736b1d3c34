// A module file that passes a constant of its own, under a name no family's
// pattern knows, where the host takes an event code.
#include "sdk/SDKUndo.h"

namespace {
constexpr int32_t kSomething = 16;
}  // namespace

void Step(SDKUndo& undo) { undo.BeginUndoEvent(kSomething); }
