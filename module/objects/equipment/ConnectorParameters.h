#pragma once
// The declaration tables of the four connector object types,
// "NK_DuctConnector", "NK_PipeConnector", "NK_ElectricalConnector" and
// "NK_CableCarrierConnector": constants for the module's life.
#include "ParametricTables.h"

namespace Norvaskel {

const RVParametricTables& DuctConnectorTables();
const RVParametricTables& PipeConnectorTables();
const RVParametricTables& ElectricalConnectorTables();
const RVParametricTables& CableCarrierConnectorTables();

}  // namespace Norvaskel
