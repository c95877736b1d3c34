#pragma once
#include "core/kinds/Components.h"
#include "objects/components/ComponentTools.h"

namespace Norvaskel {

using CPipeComponentToolDef = RunTool<Kinds::PipeComponent, Discipline::kPiping>;

}  // namespace Norvaskel
