#pragma once
#include "objects/ParametricKind.h"
#include "objects/equipment/ConnectorExtension.h"
#include "objects/equipment/ConnectorParameters.h"

namespace Norvaskel {

// Parametric object "NK_CableCarrierConnector".
using CableCarrierConnector = ParametricKind<ConnectorExtension<ConnectorKind::kCableCarrier>,
                                             RVGUID::Parse("{FC8F1CE3-3895-4470-81EC-A06ED3AE301D}"),
                                             "NK_CableCarrierConnector", 1, CableCarrierConnectorTables>;

}  // namespace Norvaskel
