#pragma once
// The circuit objects of the drawing by the system each draws, gathered in
// one walk, so that looking circuits up for many connectors or systems costs
// one walk in all. Valid within the host call that built it; a circuit made
// through it is added to it.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "sdk/SDKTypes.h"

namespace Norvaskel {

class CircuitIndex {
public:
    // Walks the drawing once (traversal 3).
    CircuitIndex();

    // Every circuit object, in the host's walk order.
    const std::vector<RVHandle>& All() const { return m_all; }
    // The first circuit object of the system in walk order; null for none.
    RVHandle Find(int64_t systemId) const;
    // The system's circuit object; when there is none and the family type
    // creates circuits, a new one (`made` then true). Null for system -1.
    RVHandle FindOrCreate(int64_t familyTypeId, int64_t systemId, bool& made);

private:
    std::vector<RVHandle> m_all;
    std::unordered_map<int64_t, RVHandle> m_bySystem;
};

}  // namespace Norvaskel
