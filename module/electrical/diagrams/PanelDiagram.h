#pragma once
// Parametric object "NK_PanelDiagram": redrawn wholly from the document's
// panels at every recalculation, it keeps nothing but its parameters and
// offers no providers.
#include "core/kinds/Electrical.h"
#include "electrical/diagrams/DiagramParameters.h"
#include "electrical/diagrams/PanelDiagram_EventSink.h"
#include "shared/ParametricKind.h"

namespace Norvaskel {

using PanelDiagram = ParametricKind<Kinds::PanelDiagram, PanelDiagramTables, PanelDiagram_EventSink>;

}  // namespace Norvaskel
