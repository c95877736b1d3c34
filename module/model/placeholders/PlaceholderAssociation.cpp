/*
 * Reads the owner's stored index lists into memory once, at construction, and writes them back
 * only on Save; callers edit only those copies. Save removes every array under the tag and creates
 * one per non-empty key, so a key emptied in memory disappears from storage. Edits are lost
 * without Save, and another wrapper on the same owner sees them only if it is built after the
 * save.
 */
#include "model/placeholders/PlaceholderAssociation.h"

#include <algorithm>

#include "core/host/UndoScope.h"
#include "rvfc/SDKLayer.h"
#include "sdk/SDKTaggedData.h"

namespace Norvaskel {
namespace {

// Only keys 0, 1 and 2 pass; anything else, negative keys included, is refused.
bool ValidKey(int32_t key) { return key >= 0 && key < PlaceholderAssociation::kKeyCount; }

}  // namespace

PlaceholderAssociation::PlaceholderAssociation(RVHandle owner) : m_owner(owner) {
    if (!m_owner) return;
    // Kept so that Save can leave out entries naming the owner.
    m_ownIndex = gSDK->GetObjectInternalIndex(m_owner);
    for (int32_t key = 0; key < kKeyCount; ++key) {
        int32_t count = 0;
        // A key whose count cannot be read loads as empty.
        if (!gSDK->GetTaggedDataCount(m_owner, kTag, key, count)) continue;
        for (int32_t i = 0; i < count; ++i) {
            int32_t value = 0;
            // Values of 0 or below name no object.
            if (gSDK->GetTaggedDataInt(m_owner, kTag, key, i, value) && value > 0)
                m_lists[static_cast<size_t>(key)].push_back(value);
        }
    }
}

void PlaceholderAssociation::AddObject(RVHandle object, int32_t key) {
    if (!ValidKey(key) || !object) return;
    // The internal index is stored, not the handle. Adding the owner itself is accepted here, but
    // Save does not write it.
    m_lists[static_cast<size_t>(key)].push_back(gSDK->GetObjectInternalIndex(object));
}

bool PlaceholderAssociation::RemoveIndex(int32_t index, int32_t key) {
    if (!ValidKey(key)) return false;
    auto& list = m_lists[static_cast<size_t>(key)];
    // Only the first match is removed; a duplicate added earlier stays.
    const auto found = std::find(list.begin(), list.end(), index);
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}

void PlaceholderAssociation::ClearAll() {
    for (auto& list : m_lists) list.clear();
}

std::vector<int32_t> PlaceholderAssociation::GetIndices(int32_t key) const {
    // Returns a copy, so changing it leaves the association as it was.
    return ValidKey(key) ? m_lists[static_cast<size_t>(key)] : std::vector<int32_t>{};
}

bool PlaceholderAssociation::HasAssociations(int32_t key) const {
    return ValidKey(key) && !m_lists[static_cast<size_t>(key)].empty();
}

int32_t PlaceholderAssociation::FindKey(int32_t index) const {
    for (int32_t key = 0; key < kKeyCount; ++key) {
        const auto& list = m_lists[static_cast<size_t>(key)];
        if (std::find(list.begin(), list.end(), index) != list.end()) return key;
    }
    return -1;
}

void PlaceholderAssociation::Save() const {
    if (!m_owner) return;
    const UndoScope recording;
    recording.RecordBeforeModify(m_owner);
    // Removing everything first means keys emptied since loading leave no stale arrays behind.
    gSDK->RemoveTaggedData(m_owner, kTag);
    for (int32_t key = 0; key < kKeyCount; ++key) {
        const auto& list = m_lists[static_cast<size_t>(key)];
        if (list.empty()) continue;
        const auto count = static_cast<int32_t>(list.size());
        // A key whose array cannot be created is left out of storage. With the owner's index 7,
        // the list {12, 7, 30} is stored as {12, 0, 30} and reads back as {12, 30}.
        if (!gSDK->CreateTaggedDataArray(m_owner, kTag, key, RVTaggedDataKind::kInt32Array, count)) continue;
        // An entry naming the owner itself stays 0, which reads as nothing.
        for (int32_t i = 0; i < count; ++i)
            if (const int32_t value = list[static_cast<size_t>(i)]; value != m_ownIndex)
                gSDK->SetTaggedDataInt(m_owner, kTag, key, i, value);
    }
}

}  // namespace Norvaskel
