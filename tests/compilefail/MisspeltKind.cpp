// Built only by the test ToolRefusesAMisspeltKind, which expects it to fail at
// the misspelt kind: a tool names the kind it places by the kind's type
// (core/kinds/), and a kind no header declares does not compile.
#include "core/kinds/Annotation.h"
#include "shared/PointTool.h"

using LegendTool = Norvaskel::PointTool<Norvaskel::Kinds::ClassLegnd>;
