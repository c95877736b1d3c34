#pragma once
#include "core/kinds/Components.h"
#include "objects/components/ComponentTools.h"

namespace Norvaskel {

using CCableCarrierToolDef = RunTool<Kinds::CableCarrierComponent, Discipline::kCableCarrier>;

}  // namespace Norvaskel
