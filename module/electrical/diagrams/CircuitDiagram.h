#pragma once
// Parametric object "NK_CircuitDiagram": redrawn wholly from the document's
// panels at every recalculation, it keeps nothing but its parameters and
// offers no providers.
#include "electrical/diagrams/CircuitDiagram_EventSink.h"
#include "electrical/diagrams/DiagramParameters.h"
#include "shared/ParametricKind.h"

namespace Norvaskel {

using CircuitDiagram = ParametricKind<RVGUID::Parse("{E02E920B-D17A-4467-9E27-62366B30082F}"), "NK_CircuitDiagram", 1,
                                      CircuitDiagramTables, CircuitDiagram_EventSink>;

}  // namespace Norvaskel
