#pragma once
// What redrawing a piece of equipment needs from the user, and what it
// decides from plain values.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/records/ComponentCodes.h"

namespace Norvaskel {

// Whether the user agrees that a reload replace the connectors the object
// has (with their systems and flows) by those of its symbol. The model shows
// no alert of its own: it asks through the asker that the module sets while
// the host is connected. With no asker the connectors are kept.
using ConnectorReloadAsker = bool (*)();

void SetConnectorReloadAsker(ConnectorReloadAsker asker);
[[nodiscard]] bool AgreesToReloadConnectors();

// A reload asks first only when it would replace connectors.
[[nodiscard]] bool ReloadNeedsConsent(bool reload, size_t connectorCount);
// A connector gets a snap point when one of the disciplines the object
// publishes selects it; an empty list publishes every connector.
[[nodiscard]] bool PublishesConnector(const std::vector<Discipline>& publishedDisciplines, ConnectorKind connectorKind);
// The object's origin is a snap point unless only its second symbol was placed.
[[nodiscard]] bool SnapsAtOrigin(bool symbolPlaced, bool secondPlaced);

}  // namespace Norvaskel
