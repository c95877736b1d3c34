#pragma once
// Straight runs filed in coarse cubic cells: each run in every cell its box
// touches. A point within the tolerance of a run is so of a point in that
// box, which lies in a cell within the tolerance round the point. A run
// across too many cells is kept aside and always looked at. Runs are filed
// by the slot of the entry they belong to, and leave with it.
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

class RunCells {
public:
    struct Run {
        RVPoint3D start;
        RVPoint3D end;
    };

    void Clear() {
        m_runs.clear();
        m_cells.clear();
        m_wide.clear();
    }
    void Reserve(size_t runs) { m_cells.reserve(2 * runs); }

    void Add(const Run& run, uint32_t slot) {
        if (m_runs.size() <= slot) m_runs.resize(slot + 1);
        m_runs[slot] = run;
        Visit(run, slot, [](std::vector<uint32_t>& list, uint32_t at) { list.push_back(at); });
    }
    // Takes out the run of the slot, added before.
    void Remove(uint32_t slot) {
        Visit(m_runs[slot], slot, [](std::vector<uint32_t>& list, uint32_t at) {
            list.erase(std::remove(list.begin(), list.end(), at), list.end());
        });
    }

    // Appends the slots of the runs that `p` lies on (repeats possible).
    template <class OnRun>
    void On(const RVPoint3D& p, OnRun onRun, std::vector<uint32_t>& out) const {
        const auto take = [&](uint32_t slot) {
            if (onRun(p, m_runs[slot].start, m_runs[slot].end)) out.push_back(slot);
        };
        const double t = kConnectionTolerance;
        const Cell low = CellOf({p.x - t, p.y - t, p.z - t});
        const Cell high = CellOf({p.x + t, p.y + t, p.z + t});
        for (int64_t x = low[0]; x <= high[0]; ++x)
            for (int64_t y = low[1]; y <= high[1]; ++y)
                for (int64_t z = low[2]; z <= high[2]; ++z)
                    if (const auto it = m_cells.find({x, y, z}); it != m_cells.end())
                        for (uint32_t slot : it->second) take(slot);
        for (uint32_t slot : m_wide) take(slot);
    }

private:
    using Cell = std::array<int64_t, 3>;
    struct CellHash {
        size_t operator()(const Cell& c) const {
            return std::hash<int64_t>()(c[0] * 73856093 ^ c[1] * 19349663 ^ c[2] * 83492791);
        }
    };
    // A metre in the host's length unit: a few cells for a usual run.
    static constexpr double kCellSize = 1000.0;
    static constexpr int64_t kMostCells = 256;

    static Cell CellOf(const RVPoint3D& p) {
        return {static_cast<int64_t>(std::floor(p.x / kCellSize)), static_cast<int64_t>(std::floor(p.y / kCellSize)),
                static_cast<int64_t>(std::floor(p.z / kCellSize))};
    }

    // Calls `file` with each list the run stands in: its cells, or the wide
    // runs.
    template <class File>
    void Visit(const Run& run, uint32_t slot, File file) {
        const Cell low = CellOf(
            {std::min(run.start.x, run.end.x), std::min(run.start.y, run.end.y), std::min(run.start.z, run.end.z)});
        const Cell high = CellOf(
            {std::max(run.start.x, run.end.x), std::max(run.start.y, run.end.y), std::max(run.start.z, run.end.z)});
        int64_t count = 1;
        for (size_t axis = 0; axis < 3; ++axis) count *= high[axis] - low[axis] + 1;
        if (count > kMostCells) {
            file(m_wide, slot);
            return;
        }
        for (int64_t x = low[0]; x <= high[0]; ++x)
            for (int64_t y = low[1]; y <= high[1]; ++y)
                for (int64_t z = low[2]; z <= high[2]; ++z) {
                    const auto it = m_cells.try_emplace({x, y, z}).first;
                    file(it->second, slot);
                    if (it->second.empty()) m_cells.erase(it);
                }
    }

    std::vector<Run> m_runs;  // by slot
    std::unordered_map<Cell, std::vector<uint32_t>, CellHash> m_cells;
    std::vector<uint32_t> m_wide;
};

}  // namespace Norvaskel
