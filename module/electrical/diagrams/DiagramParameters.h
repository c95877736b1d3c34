#pragma once
// The parameter tables of the circuit diagram ("NK_CircuitDiagram") and the
// panel diagram ("NK_PanelDiagram"): Class, Type (0 power, 1 data), Width,
// Height and __Version, in that stored order.
//
// Width and Height default to 1000 and 100 in metric documents as in
// imperial ones: a default of 0 would draw a new diagram collapsed onto one
// line.
#include "ParametricTables.h"

namespace Norvaskel {

const RVParametricTables& CircuitDiagramTables();
const RVParametricTables& PanelDiagramTables();

}  // namespace Norvaskel
