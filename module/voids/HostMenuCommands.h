#pragma once
// The host's menu commands the void workflow runs on given objects: each
// selects the objects, runs the command by name and leaves the selection as
// the caller asks.
#include <vector>

#include "sdk/SDKTypes.h"

namespace Norvaskel {

// Fits the view to the objects ("Fit To Objects"); the objects stay selected
// when `keepSelection` is set, else nothing is.
void RunFitToObjects(const std::vector<RVHandle>& objects, bool keepSelection);
// Cuts the closed 2D object `clip` out of the slab whose surface `surface`
// is ("Clip Surface"), and draws the slab again. The new clip object of the
// surface, null when the host made none.
RVHandle RunClipSurface(RVHandle surface, RVHandle clip);

}  // namespace Norvaskel
