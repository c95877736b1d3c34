/*
 * Stores links between objects as lists of internal indices in tagged data. CBaseAssociation keeps
 * one list per key, in the same order as its keys, reads them at construction and writes them back
 * on Save under an undo record. ObjectAssociation fixes the tag 'NKME' and keys 0, 1 and 2, and
 * adds DetachFromAll, which also rewrites the other side of each link. CConnectorAssociation keeps
 * two fixed lists, from and to, under 'NKCA', and records no undo.
 */
#include "model/systems/ObjectAssociation.h"

#include <algorithm>

#include "core/host/UndoScope.h"
#include "model/systems/CMEPSystemConnected.h"
#include "rvfc/SDKLayer.h"

namespace RVFC::PluginSupport {
namespace {

constexpr uint32_t kObjectTag = RVTag("NKME");
constexpr uint32_t kConnectorTag = RVTag("NKCA");
constexpr int32_t kFromIndex = 0;
constexpr int32_t kToIndex = 1;

std::vector<int32_t> ReadArray(const CTaggedDataContainer& data, int32_t index) {
    std::vector<int32_t> list;
    const int32_t count = data.GetCount(index);
    for (int32_t element = 0; element < count; ++element) {
        int32_t value = -1;
        data.GetInt(index, element, value);
        // Values not above 0 are no objects and are dropped; a failed read leaves -1 and is
        // dropped as well.
        if (value > 0) list.push_back(value);
    }
    return list;
}

// The owner's own entries stay 0, which no reader takes for an object (the
// host fills new arrays with zeros).
void WriteArray(const CTaggedDataContainer& data, int32_t index, const std::vector<int32_t>& list, int32_t own) {
    // An empty list creates no array; if creation fails, that index keeps no data.
    if (list.empty() || !data.CreateIntArray(index, static_cast<int32_t>(list.size()))) return;
    for (size_t element = 0; element < list.size(); ++element)
        if (list[element] != own) data.SetInt(index, static_cast<int32_t>(element), list[element]);
}

bool RemoveFirst(std::vector<int32_t>& list, int32_t index) {
    const auto found = std::ranges::find(list, index);
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}

// Indices of 0 or less name no object and give a null handle.
RVHandle ObjectOfIndex(int32_t index) { return index > 0 ? gSDK->GetObjectByInternalIndex(index) : nullptr; }

}  // namespace

CBaseAssociation::CBaseAssociation(RVHandle owner, uint32_t tag, std::vector<int32_t> keys)
    : RVParametricObj(owner), m_data(owner, tag), m_keys(std::move(keys)) {
    Load();
    // Set after Load, which does not use it; only Save reads it.
    m_ownIndex = GetInternalIndex(owner);
}

CBaseAssociation::CBaseAssociation(int32_t ownerIndex, uint32_t tag, std::vector<int32_t> keys)
    : RVParametricObj(ObjectOfIndex(ownerIndex)), m_data(ObjectOfIndex(ownerIndex), tag), m_keys(std::move(keys)) {
    Load();
    m_ownIndex = ownerIndex;
}

void CBaseAssociation::Load() {
    m_lists.clear();
    // Every key gets a list even without a handle, so positions from FindKeyPosition always index
    // m_lists.
    for (int32_t key : m_keys) m_lists.push_back(GetHandle() ? ReadArray(m_data, key) : std::vector<int32_t>{});
}

void CBaseAssociation::Save() const {
    if (!GetHandle()) return;
    const Norvaskel::UndoScope recording;
    // The owner is recorded before its data is removed, so undo brings back the old lists.
    recording.RecordBeforeModify(GetHandle());
    m_data.RemoveAll();
    for (size_t i = 0; i < m_keys.size(); ++i) WriteArray(m_data, m_keys[i], m_lists[i], m_ownIndex);
}

int32_t CBaseAssociation::FindKeyPosition(int32_t key) const {
    const auto found = std::ranges::find(m_keys, key);
    // The key's position in m_keys, or -1 when it is not a key.
    return found == m_keys.end() ? -1 : static_cast<int32_t>(found - m_keys.begin());
}

void CBaseAssociation::AddObject(RVHandle object, const int32_t& key) {
    const int32_t at = FindKeyPosition(key);
    // An unknown key is ignored, and an index already listed is appended again.
    if (at >= 0) m_lists[static_cast<size_t>(at)].push_back(GetInternalIndex(object));
}

bool CBaseAssociation::RemoveObject(RVHandle object, const int32_t& key) {
    return RemoveIndex(GetInternalIndex(object), key);
}

bool CBaseAssociation::RemoveIndex(int32_t index, const int32_t& key) {
    const int32_t at = FindKeyPosition(key);
    // False for an unknown key or an index that is not listed.
    return at >= 0 && RemoveFirst(m_lists[static_cast<size_t>(at)], index);
}

void CBaseAssociation::ClearAll() {
    for (auto& list : m_lists) list.clear();
}

std::vector<int32_t> CBaseAssociation::GetIndices(const int32_t& key) const {
    const int32_t at = FindKeyPosition(key);
    // Returns a copy; an unknown key gives an empty list.
    return at >= 0 ? m_lists[static_cast<size_t>(at)] : std::vector<int32_t>{};
}

bool CBaseAssociation::FindIndex(int32_t index, bool& inKey, int32_t& key) const {
    for (size_t i = 0; i < m_keys.size(); ++i) {
        if (std::ranges::find(m_lists[i], index) == m_lists[i].end()) continue;
        // `key` is both input and output. With keys {0, 1, 2} and the index only in key 1's list,
        // a call with key 0 sets inKey false, sets key to 1 and returns true.
        inKey = m_keys[i] == key;
        key = m_keys[i];
        return true;
    }
    // When nothing is found, `key` keeps the value it came in with.
    inKey = false;
    return false;
}

int32_t CBaseAssociation::GetInternalIndex(RVHandle object) { return CMEPSystemConnected::GetInternalIndex(object); }

ObjectAssociation::ObjectAssociation(RVHandle owner)
    : m_base(std::make_unique<CBaseAssociation>(owner, kObjectTag, GetAssociationKeys())) {}

ObjectAssociation::ObjectAssociation(int32_t ownerIndex)
    : m_base(std::make_unique<CBaseAssociation>(ownerIndex, kObjectTag, GetAssociationKeys())) {}

void ObjectAssociation::DetachFromAll() {
    // The value the other objects list for this owner.
    const int32_t own = m_base->GetOwnIndex();
    for (int32_t key : GetAssociationKeys()) {
        for (int32_t index : m_base->GetIndices(key)) {
            const RVHandle other = ObjectOfIndex(index);
            // Missing objects and any type other than parametric are left untouched.
            if (!other || gSDK->GetObjectTypeCode(other) != RVObjectType::kParametric) continue;
            ObjectAssociation association(other);
            bool inKey = false;
            int32_t foundKey = 0;
            // A new association over the other object reads its stored lists; the owner is taken
            // out of the first list holding it and that object is saved at once.
            if (!association.FindIndex(own, inKey, foundKey)) continue;
            association.RemoveIndex(own, foundKey);
            association.Save();
        }
    }
    // Once the other sides are done, this owner's lists are emptied and saved, so no arrays remain
    // under its tag.
    m_base->ClearAll();
    m_base->Save();
}

CConnectorAssociation::CConnectorAssociation(RVHandle connector)
    : RVParametricObj(connector), m_data(connector, kConnectorTag) {
    Load();
    m_ownIndex = GetInternalIndex(connector);
}

void CConnectorAssociation::Load() {
    // Both lists are empty without a handle, so Save on a null connector writes nothing.
    m_from = GetHandle() ? ReadArray(m_data, kFromIndex) : std::vector<int32_t>{};
    m_to = GetHandle() ? ReadArray(m_data, kToIndex) : std::vector<int32_t>{};
}

void CConnectorAssociation::Save() const {
    if (!GetHandle()) return;
    // Unlike CBaseAssociation::Save, nothing is recorded for undo here.
    m_data.RemoveAll();
    WriteArray(m_data, kFromIndex, m_from, m_ownIndex);
    WriteArray(m_data, kToIndex, m_to, m_ownIndex);
}

// `from` true adds to the connectors that lead here, false to those this one leads to.
void CConnectorAssociation::AddObject(RVHandle connector, bool from) {
    (from ? m_from : m_to).push_back(GetInternalIndex(connector));
}

bool CConnectorAssociation::RemoveObject(RVHandle connector, bool from) {
    // Takes out only the first matching entry of the chosen list.
    return RemoveFirst(from ? m_from : m_to, GetInternalIndex(connector));
}

int32_t CConnectorAssociation::GetInternalIndex(RVHandle object) {
    return CMEPSystemConnected::GetInternalIndex(object);
}

}  // namespace RVFC::PluginSupport
