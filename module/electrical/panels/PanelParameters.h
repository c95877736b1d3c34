#pragma once
// The declaration tables of the three panel objects: branch panel,
// switchboard and data panel. Their row order is the stored document's.
//
// Branch panel and switchboard share one parameter table; the data panel's
// lacks "DistributionSystem".
#include "ParametricTables.h"

namespace Norvaskel {

const RVParametricTables& BranchPanelTables();
const RVParametricTables& SwitchBoardTables();
const RVParametricTables& DataPanelTables();

}  // namespace Norvaskel
