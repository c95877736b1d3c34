#pragma once
// Finding, creating, resetting and deleting the circuit objects
// ("NK_ElectricalCircuit") when devices, connectors, systems or settings
// change. A circuit object exists per electrical system only where the
// system's family type creates circuits.
#include <cstdint>
#include <vector>

#include "core/records/ConnectorData.h"
#include "sdk/SDKTypes.h"

namespace Norvaskel {

// Every circuit object of the drawing, in the host's walk order (traversal 3).
std::vector<RVHandle> GetAllCircuitObjects();
// The first circuit object of the system; when there is none and the family
// type creates circuits, a new one. Null for system -1.
RVHandle FindOrCreateCircuitObject(int64_t familyTypeId, int64_t systemId);
// A new circuit object of the system on the active layer at the origin,
// unrotated, not selected, reset; null when none could be made.
RVHandle CreateCircuitObject(int32_t systemId);
// After settings changes, within the caller's undo step: an empty list resets
// every circuit; otherwise the circuits of the listed systems are reset, or
// deleted where their family type no longer creates circuits.
void UpdateCircuitObjects(std::vector<int32_t> systemIds);
// Resets the circuit of each connector's system once, however many of the
// connectors name it (made first where its family type creates circuits),
// asking it to put its device points back. False when a circuit could not
// be asked: it keeps its old device points.
[[nodiscard]] bool UpdateCircuitsOfConnectors(const std::vector<ElectricalConnectorData>& connectors);

}  // namespace Norvaskel
