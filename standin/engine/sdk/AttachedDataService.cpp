/*
 * Loads, stores and removes byte chunks kept under a numeric tag in an object's chunk map. Storing
 * under a tag that is already used replaces that chunk.
 */
#include "CurrentDocument.h"
#include "sdk/EngineSDK.h"

namespace StandIn {

bool AttachedDataService::LoadAttachedData(RVHandle object, uint32_t tag, std::vector<uint8_t>& data) {
    // Cleared first, so every failed load leaves `data` empty.
    data.clear();
    const ObjectData* target = m_current.ResolveAs(object);
    if (!target) return false;
    const auto it = target->chunks.find(tag);
    if (it == target->chunks.end()) return false;
    data = it->second;
    return true;
}

bool AttachedDataService::StoreAttachedData(RVHandle object, uint32_t tag, const std::vector<uint8_t>& data) {
    ObjectData* target = m_current.EditAs(object);
    if (!target) return false;
    target->chunks[tag] = data;
    return true;
}

bool AttachedDataService::RemoveAttachedData(RVHandle object, uint32_t tag) {
    ObjectData* target = m_current.EditAs(object);
    // False both for an unresolved object and for a tag with no chunk.
    return target && target->chunks.erase(tag) > 0;
}

}  // namespace StandIn
