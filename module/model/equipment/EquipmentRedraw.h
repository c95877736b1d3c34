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
// no alert of its own: the object's event sink hands the wrapper the
// question it answers (objects/equipment/ConnectorReloadAlert.h).
class ConnectorReloadQuestion {
public:
    [[nodiscard]] virtual bool AgreesToReload() const = 0;

protected:
    ~ConnectorReloadQuestion() = default;
};

// The question's answer; without a question the connectors are kept.
[[nodiscard]] bool AgreesToReloadConnectors(const ConnectorReloadQuestion* question);

// A reload asks first only when it would replace connectors.
[[nodiscard]] bool ReloadNeedsConsent(bool reload, size_t connectorCount);
// A connector gets a snap point when one of the disciplines the object
// publishes selects it; an empty list publishes every connector.
[[nodiscard]] bool PublishesConnector(const std::vector<Discipline>& publishedDisciplines, ConnectorKind connectorKind);
// The object's origin is a snap point unless only its second symbol was placed.
[[nodiscard]] bool SnapsAtOrigin(bool symbolPlaced, bool secondPlaced);

}  // namespace Norvaskel
