#pragma once
#include "core/kinds/Connectors.h"
#include "objects/equipment/ConnectorExtension.h"
#include "objects/equipment/ConnectorParameters.h"
#include "shared/FamilyKind.h"

namespace Norvaskel {

using CableCarrierConnector = FamilyKind<ConnectorExtension<ConnectorKind::kCableCarrier>, Kinds::CableCarrierConnector,
                                         CableCarrierConnectorTables>;

}  // namespace Norvaskel
