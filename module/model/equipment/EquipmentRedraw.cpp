#include "model/equipment/EquipmentRedraw.h"

#include <algorithm>

#include "model/equipment/RVMEPEquipmentObj.h"

namespace Norvaskel {
namespace {
ConnectorReloadAsker gAsker = nullptr;
}  // namespace

void SetConnectorReloadAsker(ConnectorReloadAsker asker) { gAsker = asker; }

bool AgreesToReloadConnectors() { return gAsker && gAsker(); }

bool ReloadNeedsConsent(bool reload, size_t connectorCount) { return reload && connectorCount > 0; }

bool PublishesConnector(const std::vector<Discipline>& publishedDisciplines, ConnectorKind connectorKind) {
    return publishedDisciplines.empty() || std::ranges::any_of(publishedDisciplines, [connectorKind](Discipline d) {
               return DisciplineSelects(d, connectorKind);
           });
}

bool SnapsAtOrigin(bool symbolPlaced, bool secondPlaced) { return symbolPlaced || !secondPlaced; }

}  // namespace Norvaskel
