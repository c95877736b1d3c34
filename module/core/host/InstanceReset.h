#pragma once
// Regenerating every instance of one object type, as the document's
// notifications of class and organisation changes ask.
#include "TXString.h"

namespace Norvaskel {

// Records each parametric object of that universal name with the host's
// current undo event and regenerates it, in drawing order, behind a progress
// display when asked. Nothing happens for an empty name, a type the document
// does not define or has no instance of, or without the host's progress
// display.
void ResetAllInstances(const TXString& universalName, bool showProgress);

}  // namespace Norvaskel
