// A module file that passes another file's constant where the host takes an
// event code.
#include "sdk/SDKUndo.h"
#include "steps/SharedSteps.h"

void Save(SDKUndo& undo) { undo.BeginUndoEvent(Steps::kSaveStep); }
