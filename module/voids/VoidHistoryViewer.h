#pragma once
// Shows the history of one void: its comments, with adding and editing them.
// The void's Object Info pane asks through the viewer that the module sets
// while the host is connected (the comments dialog, which lies in a folder
// above the pane's). With no viewer the pane's history button does nothing.
#include "sdk/SDKTypes.h"

namespace Norvaskel {

// Shows the void's history; true after OK.
using VoidHistoryViewer = bool (*)(RVHandle voidObject);

void SetVoidHistoryViewer(VoidHistoryViewer viewer);
// False, nothing shown, without a viewer or a void.
bool ShowVoidHistory(RVHandle voidObject);

}  // namespace Norvaskel
