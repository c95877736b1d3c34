#pragma once
#include "objects/equipment/ConnectorExtension.h"
#include "objects/equipment/ConnectorParameters.h"
#include "shared/FamilyKind.h"

namespace Norvaskel {

// Parametric object "NK_ElectricalConnector".
using ElectricalConnector =
    FamilyKind<ConnectorExtension<ConnectorKind::kElectrical>, RVGUID::Parse("{A82378C3-32CA-4FE0-8D2C-8091DCAAD5B0}"),
               "NK_ElectricalConnector", 1, ElectricalConnectorTables>;

}  // namespace Norvaskel
