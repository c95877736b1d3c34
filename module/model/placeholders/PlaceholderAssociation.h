#pragma once
// What touches a placeholder, kept on the object itself: the internal indices
// of the associated objects in one list per key (0 at its start, 1 at its
// end, 2 on its run), stored as tagged data 'NKME', one array of 32-bit
// integers per non-empty key. Opened for one operation, edited, saved.
#include <array>
#include <cstdint>
#include <vector>

#include "sdk/SDKTypes.h"

namespace Norvaskel {

class PlaceholderAssociation {
public:
    static constexpr uint32_t kTag = 0x4E4B4D45;  // 'NKME'
    static constexpr int32_t kKeyCount = 3;

    explicit PlaceholderAssociation(RVHandle owner);

    // Appends; a key other than 0, 1, 2 does nothing. Duplicates are kept.
    void AddObject(RVHandle object, int32_t key);
    // Removes the first entry of the index under the key; false when none.
    bool RemoveIndex(int32_t index, int32_t key);
    void ClearAll();
    [[nodiscard]] std::vector<int32_t> GetIndices(int32_t key) const;
    bool HasAssociations(int32_t key) const;
    // The first key (in key order) listing the index; -1 when none does.
    int32_t FindKey(int32_t index) const;
    int32_t GetOwnIndex() const { return m_ownIndex; }
    // Rewrites the stored lists, the owner recorded with the host's current
    // undo event first; nothing for no owner.
    void Save() const;

private:
    RVHandle m_owner;
    int32_t m_ownIndex = 0;
    std::array<std::vector<int32_t>, kKeyCount> m_lists;
};

}  // namespace Norvaskel
