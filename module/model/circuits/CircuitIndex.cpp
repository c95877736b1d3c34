/*
 * Builds the index once from every circuit object and answers lookups from its map. A circuit made
 * by FindOrCreate is added to both the list and the map, so later lookups through the same index
 * find it.
 */
#include "model/circuits/CircuitIndex.h"

#include "model/circuits/CircuitLookups.h"
#include "model/circuits/RVCircuitObj.h"
#include "settings/FamilyTypeSettings.h"

namespace Norvaskel {

CircuitIndex::CircuitIndex() : m_all(GetAllCircuitObjects()) {
    // The first object of a system wins, as a walk would find it.
    for (RVHandle object : m_all) m_bySystem.try_emplace(RVCircuitObj(object).GetSystemID(), object);
}

RVHandle CircuitIndex::Find(int64_t systemId) const {
    const auto found = m_bySystem.find(systemId);
    return found == m_bySystem.end() ? nullptr : found->second;
}

RVHandle CircuitIndex::FindOrCreate(int64_t familyTypeId, int64_t systemId, bool& made) {
    made = false;
    // System -1 gets neither a lookup nor a new circuit.
    if (systemId == -1) return nullptr;
    if (const RVHandle found = Find(systemId)) return found;
    ElectricalFamilyTypeSettings settings;
    ReadElectricalFamilyTypeSettings(static_cast<int32_t>(familyTypeId), settings);
    // When the family type's settings forbid new circuits, null comes back with `made` still
    // false.
    if (!settings.CreateCircuits) return nullptr;
    const RVHandle object = CreateCircuitObject(static_cast<int32_t>(systemId));
    if (!object) return nullptr;
    made = true;
    m_all.push_back(object);
    m_bySystem.emplace(systemId, object);
    return object;
}

}  // namespace Norvaskel
