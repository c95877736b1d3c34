#pragma once
// The declaration tables of "NK_SymbolObject" and the parameters its plug-in
// style sets.
#include "ParametricTables.h"
#include "module/host/PluginStyles.h"

namespace Norvaskel {

const RVParametricTables& SymbolObjectTables();
StyleParameterList GetSymbolObjectStyleParameters();

}  // namespace Norvaskel
