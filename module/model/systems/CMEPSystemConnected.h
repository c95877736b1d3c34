#pragma once
// One side of the links between a system and its members: on a system's
// anchor format the internal indices of its member objects, on a member the
// internal indices of its systems' anchor formats. Kept in the owner's tagged
// data 'NKCO' as one array of 32-bit integers under index 0; no array when
// the list is empty.
#include <cstdint>
#include <vector>

#include "rvfc/PluginSupport/CTaggedDataContainer.h"

namespace RVFC::PluginSupport {

class CMEPSystemConnected {
public:
    // Binds to the object and reads its list.
    explicit CMEPSystemConnected(RVHandle owner);
    virtual ~CMEPSystemConnected() = default;

    // Reads the stored list again; values not above 0 are no objects and are
    // dropped.
    void Load();
    // Replaces the stored list by this one. Records nothing for undo: callers
    // record the owner first.
    void Save() const;
    // Appends the object, also when it is listed already.
    void AddObject(RVHandle object);
    // Takes out the first entry of the object; false when it was not listed.
    bool RemoveObject(RVHandle object);
    void Clear() { m_indices.clear(); }
    const std::vector<int32_t>& GetIndices() const { return m_indices; }

    // The object's internal index from the host; 0 for no object.
    static int32_t GetInternalIndex(RVHandle object);

private:
    int32_t m_ownIndex;
    CTaggedDataContainer m_data;
    std::vector<int32_t> m_indices;
};

}  // namespace RVFC::PluginSupport
