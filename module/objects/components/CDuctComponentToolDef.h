#pragma once
#include "core/kinds/Components.h"
#include "objects/components/ComponentTools.h"

namespace Norvaskel {

using CDuctComponentToolDef = RunTool<Kinds::DuctComponent, Discipline::kDucting>;

}  // namespace Norvaskel
