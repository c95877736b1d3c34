#pragma once
// Parametric object "NK_PanelDiagram": redrawn wholly from the document's
// panels at every recalculation, it keeps nothing but its parameters and
// offers no providers.
#include "electrical/diagrams/DiagramParameters.h"
#include "electrical/diagrams/PanelDiagram_EventSink.h"
#include "shared/ParametricKind.h"

namespace Norvaskel {

using PanelDiagram = ParametricKind<RVGUID::Parse("{5F0C2196-C095-4CE8-A50D-86BAADC98E8F}"), "NK_PanelDiagram", 1,
                                    PanelDiagramTables, PanelDiagram_EventSink>;

}  // namespace Norvaskel
