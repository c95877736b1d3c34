#pragma once
// Links from one object to others under small integer keys, kept in the
// owner's tagged data: one array of internal indices per key that has any.
// `ObjectAssociation` is the tag 'NKME' with keys 0 (objects at the start of
// a run), 1 (at its end) and 2 (air terminals on it).
//
// The same store keeps the 'NKCA' pairs of connectors. Detaching rewrites only
// parametric objects.
#include <cstdint>
#include <memory>
#include <vector>

#include "rvfc/PluginSupport/CTaggedDataContainer.h"
#include "rvfc/RVParametricObj.h"

namespace RVFC::PluginSupport {

class CBaseAssociation : public RVObjects::RVParametricObj {
public:
    CBaseAssociation(RVHandle owner, uint32_t tag, std::vector<int32_t> keys);
    CBaseAssociation(int32_t ownerIndex, uint32_t tag, std::vector<int32_t> keys);
    virtual ~CBaseAssociation() = default;

    void Load();
    // Records the owner with the host's current undo event, then replaces
    // its data under the tag by the lists.
    void Save() const;
    void AddObject(RVHandle object, const int32_t& key);
    bool RemoveObject(RVHandle object, const int32_t& key);
    bool RemoveIndex(int32_t index, const int32_t& key);
    void ClearAll();
    std::vector<int32_t> GetIndices(const int32_t& key) const;
    // The first list holding the index, in key order: `inKey` tells whether
    // it is the key's, and `key` becomes that list's key.
    bool FindIndex(int32_t index, bool& inKey, int32_t& key) const;
    int32_t FindKeyPosition(int32_t key) const;
    int32_t GetOwnIndex() const { return m_ownIndex; }
    static int32_t GetInternalIndex(RVHandle object);

private:
    int32_t m_ownIndex = 0;
    CTaggedDataContainer m_data;
    std::vector<int32_t> m_keys;
    std::vector<std::vector<int32_t>> m_lists;
};

class ObjectAssociation {
public:
    explicit ObjectAssociation(RVHandle owner);
    explicit ObjectAssociation(int32_t ownerIndex);
    ObjectAssociation(const ObjectAssociation&) = delete;
    ObjectAssociation& operator=(const ObjectAssociation&) = delete;

    void Save() const { m_base->Save(); }
    void AddObject(RVHandle object, const int32_t& key) { m_base->AddObject(object, key); }
    bool RemoveObject(RVHandle object, const int32_t& key) { return m_base->RemoveObject(object, key); }
    bool RemoveIndex(int32_t index, const int32_t& key) { return m_base->RemoveIndex(index, key); }
    void ClearAll() { m_base->ClearAll(); }
    std::vector<int32_t> GetIndices(const int32_t& key) const { return m_base->GetIndices(key); }
    bool FindIndex(int32_t index, bool& inKey, int32_t& key) const { return m_base->FindIndex(index, inKey, key); }
    bool HasAssociations(const int32_t& key) const { return !m_base->GetIndices(key).empty(); }
    static std::vector<int32_t> GetAssociationKeys() { return {0, 1, 2}; }
    // Takes this object out of the lists of every object it lists, then
    // clears its own. Only parametric objects are rewritten: an index from a
    // damaged document that names anything else is passed over.
    void DetachFromAll();

private:
    std::unique_ptr<CBaseAssociation> m_base;
};

// The links between connectors made in the connector-associations dialog:
// tag 'NKCA', index 0 the connectors that lead to this one, index 1 those it
// leads to.
class CConnectorAssociation : public RVObjects::RVParametricObj {
public:
    explicit CConnectorAssociation(RVHandle connector);

    void Load();
    // Records nothing for undo: callers record the connector first.
    void Save() const;
    void AddObject(RVHandle connector, bool from);
    bool RemoveObject(RVHandle connector, bool from);
    const std::vector<int32_t>& GetList(bool from) const { return from ? m_from : m_to; }
    static int32_t GetInternalIndex(RVHandle object);

private:
    int32_t m_ownIndex = 0;
    CTaggedDataContainer m_data;
    std::vector<int32_t> m_from;
    std::vector<int32_t> m_to;
};

}  // namespace RVFC::PluginSupport
