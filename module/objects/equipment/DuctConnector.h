#pragma once
#include "core/kinds/Connectors.h"
#include "objects/equipment/ConnectorExtension.h"
#include "objects/equipment/ConnectorParameters.h"
#include "shared/FamilyKind.h"

namespace Norvaskel {

using DuctConnector = FamilyKind<ConnectorExtension<ConnectorKind::kDuct>, Kinds::DuctConnector, DuctConnectorTables>;

}  // namespace Norvaskel
