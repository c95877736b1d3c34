#pragma once
// The layer an object lies on, measured against the active one, and the
// redraw that commands and tools end with.
#include "HostSDK.h"

namespace Norvaskel {

// The elevation of the object's layer (0 when it lies on none); `active`
// tells whether that layer is the active one. A null object lies on no
// layer: active only when the host has no active layer either.
double GetObjectLayerElevationIsActive(RVHandle object, bool& active);

// Draws the part of the active layer the window shows again.
void RefreshActiveLayerSelection();

}  // namespace Norvaskel
