#pragma once
#include "objects/equipment/ConnectorExtension.h"
#include "objects/equipment/ConnectorParameters.h"
#include "shared/FamilyKind.h"

namespace Norvaskel {

// Parametric object "NK_CableCarrierConnector".
using CableCarrierConnector = FamilyKind<ConnectorExtension<ConnectorKind::kCableCarrier>,
                                         RVGUID::Parse("{FC8F1CE3-3895-4470-81EC-A06ED3AE301D}"),
                                         "NK_CableCarrierConnector", 1, CableCarrierConnectorTables>;

}  // namespace Norvaskel
