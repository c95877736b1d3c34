#pragma once
// The connectors of equipment that the run tools (components and
// placeholders) offer as starts of a run, and what they show while the cursor
// is on one.
#include <vector>

#include "HostSDK.h"
#include "TXString.h"
#include "core/records/ComponentCodes.h"

namespace Norvaskel {

struct RunToolConnector {
    RVHandle connector = nullptr;
    RVPoint3D local;     // in the equipment's own coordinates
    RVPoint3D position;  // in the drawing, on the equipment's layer elevation
    RVVector3D direction;
    TXString tip;  // the connector's label
};

// The connectors of the discipline on the drawing's equipment; with
// `freeOnly`, those joined to nothing.
std::vector<RunToolConnector> FindRunToolConnectors(Discipline discipline, bool freeOnly);

// The axis line reaches 500, or the connector's height where that is longer,
// from the connector of an equipment object (placed on its layer's
// elevation).
void PreviewConnectorAxis(RVHandle connector, const TXString& tip);

}  // namespace Norvaskel
