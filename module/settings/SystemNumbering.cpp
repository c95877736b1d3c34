/*
 * Numbers circuits with one counter, or with one counter per family type. Family types 4, 7, 4 get
 * 1, 1, 2 that way and 1, 2, 3 otherwise.
 */
#include "settings/SystemNumbering.h"

#include <unordered_map>

namespace Norvaskel {

void NumberSystemsInOrder(MEPSystemList& systems, bool byFamilyType) {
    std::unordered_map<int32_t, int32_t> lastOfType;
    int32_t last = 0;
    for (MEPSystemRecord& system : systems) system.Number = byFamilyType ? ++lastOfType[system.FamilyType] : ++last;
}

void RenumberElectricalSystems(bool byFamilyType) {
    MEPSystemList systems = GetSystems(Discipline::kElectrical);
    // With no systems, nothing is stored.
    if (systems.empty()) return;
    NumberSystemsInOrder(systems, byFamilyType);
    StoreSystems(Discipline::kElectrical, systems);
}

}  // namespace Norvaskel
