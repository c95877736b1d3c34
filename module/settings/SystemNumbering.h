#pragma once
// Renumbering the electrical systems (circuits) when the circuit numbering
// range changes: numbers run 1, 2, 3 ... in stored order, across every
// electrical system ("CircuitRange" 0) or within each family type (1), as
// `AssignNextSystemNumber` counts them for a new system. One pass over the
// list and one write, whatever the number of systems.
#include "settings/MEPSystems.h"

namespace Norvaskel {

// Numbers the systems in list order from 1: one count for the whole list, or
// one per family type.
void NumberSystemsInOrder(MEPSystemList& systems, bool byFamilyType);
// Renumbers the document's electrical systems so and stores them, within
// the caller's undo step.
void RenumberElectricalSystems(bool byFamilyType);

}  // namespace Norvaskel
