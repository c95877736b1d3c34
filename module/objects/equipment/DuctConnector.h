#pragma once
#include "objects/equipment/ConnectorExtension.h"
#include "objects/equipment/ConnectorParameters.h"
#include "shared/FamilyKind.h"

namespace Norvaskel {

// Parametric object "NK_DuctConnector".
using DuctConnector =
    FamilyKind<ConnectorExtension<ConnectorKind::kDuct>, RVGUID::Parse("{859B674A-959D-4A08-8F06-B3FF28F97336}"),
               "NK_DuctConnector", 3, DuctConnectorTables>;

}  // namespace Norvaskel
