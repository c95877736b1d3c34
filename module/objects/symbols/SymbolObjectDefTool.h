#pragma once
#include "core/kinds/Symbols.h"
#include "shared/PointTool.h"

namespace Norvaskel {

using SymbolObjectDefTool = PointTool<Kinds::SymbolObject>;

}  // namespace Norvaskel
