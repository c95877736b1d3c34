#pragma once
// The declaration tables of "NK_Radiator" and the parameters its plug-in
// style sets.
#include "ParametricTables.h"
#include "core/host/PluginStyles.h"

namespace Norvaskel {

const RVParametricTables& RadiatorTables();
StyleParameterList GetRadiatorStyleParameters();

}  // namespace Norvaskel
