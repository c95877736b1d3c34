#pragma once
#include "core/kinds/Connectors.h"
#include "objects/equipment/ConnectorExtension.h"
#include "objects/equipment/ConnectorParameters.h"
#include "shared/FamilyKind.h"

namespace Norvaskel {

using ElectricalConnector =
    FamilyKind<ConnectorExtension<ConnectorKind::kElectrical>, Kinds::ElectricalConnector, ElectricalConnectorTables>;

}  // namespace Norvaskel
