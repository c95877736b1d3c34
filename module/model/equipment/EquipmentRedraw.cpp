/*
 * Small decisions a redraw takes from plain values: whether a connector reload must ask first and
 * what the answer is, which connectors get snap points and whether the origin snaps.
 */
#include "model/equipment/EquipmentRedraw.h"

#include <algorithm>

#include "model/equipment/RVMEPEquipmentObj.h"

namespace Norvaskel {

bool AgreesToReloadConnectors(const ConnectorReloadQuestion* question) {
    return question && question->AgreesToReload();
}

bool ReloadNeedsConsent(bool reload, size_t connectorCount) { return reload && connectorCount > 0; }

bool PublishesConnector(const std::vector<Discipline>& publishedDisciplines, ConnectorKind connectorKind) {
    return publishedDisciplines.empty() || std::ranges::any_of(publishedDisciplines, [connectorKind](Discipline d) {
               return DisciplineSelects(d, connectorKind);
           });
}

bool SnapsAtOrigin(bool symbolPlaced, bool secondPlaced) { return symbolPlaced || !secondPlaced; }

}  // namespace Norvaskel
