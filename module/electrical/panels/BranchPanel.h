#pragma once
#include "core/kinds/Electrical.h"
#include "electrical/devices/ElectricalDeviceExtension.h"
#include "electrical/panels/PanelParameters.h"

namespace Norvaskel {

using BranchPanel = ElectricalDeviceExtension<Kinds::BranchPanel, BranchPanelTables>;

}  // namespace Norvaskel
