#pragma once
#include "core/kinds/Connectors.h"
#include "objects/equipment/ConnectorExtension.h"
#include "objects/equipment/ConnectorParameters.h"
#include "shared/FamilyKind.h"

namespace Norvaskel {

using PipeConnector = FamilyKind<ConnectorExtension<ConnectorKind::kPipe>, Kinds::PipeConnector, PipeConnectorTables>;

}  // namespace Norvaskel
