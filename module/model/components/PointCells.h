#pragma once
// Points filed in cubic cells of the connection tolerance, each with the
// position of the entry it belongs to, so that a search looks only at the
// entries with a point in the cells round its own point: any point within
// the tolerance lies there.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "RVGeometry.h"
#include "model/components/ConnectionSearch.h"

namespace Norvaskel {

class PointCells {
public:
    void Clear() { m_cells.clear(); }
    void Reserve(size_t points) { m_cells.reserve(points); }

    // Files a point of the entry at `position`; entries are added in order.
    void Add(const RVPoint3D& p, uint32_t position) {
        std::vector<uint32_t>& cell = m_cells[CellOf(p)];
        if (cell.empty() || cell.back() != position) cell.push_back(position);
    }
    // Takes out the entry's point, filed before.
    void Remove(const RVPoint3D& p, uint32_t position) {
        const auto it = m_cells.find(CellOf(p));
        if (it == m_cells.end()) return;
        std::erase(it->second, position);
        if (it->second.empty()) m_cells.erase(it);
    }

    // Appends the positions of the entries with a point in the cells round
    // `p` (repeats possible).
    void Near(const RVPoint3D& p, std::vector<uint32_t>& out) const {
        const Cell c = CellOf(p);
        for (int64_t dx = -1; dx <= 1; ++dx)
            for (int64_t dy = -1; dy <= 1; ++dy)
                for (int64_t dz = -1; dz <= 1; ++dz) {
                    const auto it = m_cells.find({c[0] + dx, c[1] + dy, c[2] + dz});
                    if (it != m_cells.end()) out.insert(out.end(), it->second.begin(), it->second.end());
                }
    }

    // The positions of the entries with a point in the cells round any of
    // the points, each once, in order.
    std::vector<uint32_t> NearAny(const std::vector<RVPoint3D>& points) const {
        std::vector<uint32_t> positions;
        for (const RVPoint3D& p : points) Near(p, positions);
        std::ranges::sort(positions);
        positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
        return positions;
    }

private:
    using Cell = std::array<int64_t, 3>;
    struct CellHash {
        size_t operator()(const Cell& c) const {
            return std::hash<int64_t>()(c[0] * 73856093 ^ c[1] * 19349663 ^ c[2] * 83492791);
        }
    };

    static Cell CellOf(const RVPoint3D& p) {
        return {static_cast<int64_t>(std::floor(p.x / kConnectionTolerance)),
                static_cast<int64_t>(std::floor(p.y / kConnectionTolerance)),
                static_cast<int64_t>(std::floor(p.z / kConnectionTolerance))};
    }

    std::unordered_map<Cell, std::vector<uint32_t>, CellHash> m_cells;
};

}  // namespace Norvaskel
