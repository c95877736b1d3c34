#pragma once
// The declaration tables of "NK_SymbolObject" and the parameters its plug-in
// style sets.
#include "ParametricTables.h"
#include "core/host/PluginStyles.h"

namespace Norvaskel {

const RVParametricTables& SymbolObjectTables();
StyleParameterList GetSymbolObjectStyleParameters();

}  // namespace Norvaskel
