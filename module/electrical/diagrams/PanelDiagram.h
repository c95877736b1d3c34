#pragma once
// Parametric object "NK_PanelDiagram": redrawn wholly from the document's
// panels at every recalculation, it keeps nothing but its parameters and
// offers no providers.
#include "electrical/SinkParametricKind.h"
#include "electrical/diagrams/DiagramParameters.h"
#include "electrical/diagrams/PanelDiagram_EventSink.h"

namespace Norvaskel {

using PanelDiagram = SinkParametricKind<PanelDiagram_EventSink, RVGUID::Parse("{5F0C2196-C095-4CE8-A50D-86BAADC98E8F}"),
                                        "NK_PanelDiagram", PanelDiagramTables>;

}  // namespace Norvaskel
