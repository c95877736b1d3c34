#pragma once
// Parametric object "NK_CircuitDiagram": redrawn wholly from the document's
// panels at every recalculation, it keeps nothing but its parameters and
// offers no providers.
#include "core/kinds/Electrical.h"
#include "electrical/diagrams/CircuitDiagram_EventSink.h"
#include "electrical/diagrams/DiagramParameters.h"
#include "shared/ParametricKind.h"

namespace Norvaskel {

using CircuitDiagram = ParametricKind<Kinds::CircuitDiagram, CircuitDiagramTables, CircuitDiagram_EventSink>;

}  // namespace Norvaskel
