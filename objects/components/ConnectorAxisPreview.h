#pragma once
// What the run tools show while the cursor is on a connector a run may start
// on: the connector's axis, and its tip in the tool message.
#include "HostSDK.h"
#include "TXString.h"

namespace Norvaskel {

// The axis line reaches 500, or the connector's height where that is longer,
// from the connector of an equipment object (placed on its layer's
// elevation).
void PreviewConnectorAxis(RVHandle connector, const TXString& tip);

}  // namespace Norvaskel
