#pragma once
// A uniform grid in plan over the boxes of the colliders of one void
// definition, so that a host's box meets only the colliders near it: the cost
// of a query follows the colliders around the host, not all of them.
//
// The cell size is the colliders' mean extent in plan. A box that would
// cover more than kMostCells cells (a run far longer than the others, or a
// host spanning the whole drawing) is not spread over cells: such a collider
// is tried with every query, and such a host tries every collider.
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "voids/BoundingCube.h"

namespace Norvaskel {

class VoidCrossingIndex {
public:
    static constexpr int64_t kMostCells = 4096;

    // Empty cubes are never found.
    explicit VoidCrossingIndex(const std::vector<BoundingCube>& colliders);

    // The positions of the colliders whose boxes overlap `host`
    // (BoundingCube::Overlaps), ascending.
    std::vector<size_t> Overlapping(const BoundingCube& host) const;

private:
    struct Cells {
        int64_t x0 = 0, y0 = 0, x1 = -1, y1 = -1;
        int64_t Count() const { return (x1 - x0 + 1) * (y1 - y0 + 1); }
    };
    Cells CellsOf(const BoundingCube& cube) const;
    static uint64_t Key(int64_t x, int64_t y) { return (static_cast<uint64_t>(x) << 32) ^ static_cast<uint32_t>(y); }

    const std::vector<BoundingCube>& m_colliders;
    double m_cell = 1;
    std::unordered_map<uint64_t, std::vector<size_t>> m_grid;
    std::vector<size_t> m_large;
    mutable std::vector<uint32_t> m_seen;  // stamp per collider of the query that found it
    mutable uint32_t m_stamp = 0;
};

}  // namespace Norvaskel
