#pragma once
#include "objects/equipment/ConnectorExtension.h"
#include "objects/equipment/ConnectorParameters.h"
#include "shared/FamilyKind.h"

namespace Norvaskel {

// Parametric object "NK_PipeConnector".
using PipeConnector =
    FamilyKind<ConnectorExtension<ConnectorKind::kPipe>, RVGUID::Parse("{15AC2763-746E-4DB7-BFE5-0273D3551182}"),
               "NK_PipeConnector", 2, PipeConnectorTables>;

}  // namespace Norvaskel
