/*
 * Builds a plan grid once from the collider boxes and answers overlap queries from it. The
 * constructor sizes the cells and spreads each collider over the cells its widened box covers,
 * setting aside any that would need more than kMostCells. Overlapping gathers candidates from the
 * host's cells plus the set-aside colliders, tests each exactly once and returns their positions.
 * The collider vector is held by reference, so it must outlive the index.
 */
#include "voids/VoidCrossingIndex.h"

#include <algorithm>
#include <cmath>

namespace Norvaskel {
namespace {

// Boxes that touch overlap: a cell range is widened by a margin far above
// the nearly-equal tolerance, and the exact test decides.
double Margin(double value) { return 1e-9 * std::max(1.0, std::abs(value)); }

}  // namespace

VoidCrossingIndex::VoidCrossingIndex(const std::vector<BoundingCube>& colliders)
    : m_colliders(colliders), m_seen(colliders.size(), 0) {
    // The cell size is the mean of every non-empty collider's larger plan side, at least 1. For
    // example, boxes of 200 by 600 and 400 by 100 give (600 + 400) / 2 = 500. With no non-empty
    // collider the size stays 1.
    double total = 0;
    size_t counted = 0;
    for (const BoundingCube& cube : colliders) {
        if (cube.Empty()) continue;
        total += std::max(cube.Width(), cube.Depth());
        ++counted;
    }
    if (counted) m_cell = std::max(1.0, total / static_cast<double>(counted));
    for (size_t i = 0; i < colliders.size(); ++i) {
        if (colliders[i].Empty()) continue;
        const Cells cells = CellsOf(colliders[i]);
        if (cells.Count() > kMostCells) {
            m_large.push_back(i);
            continue;
        }
        for (int64_t x = cells.x0; x <= cells.x1; ++x)
            for (int64_t y = cells.y0; y <= cells.y1; ++y) m_grid[Key(x, y)].push_back(i);
    }
}

VoidCrossingIndex::Cells VoidCrossingIndex::CellsOf(const BoundingCube& cube) const {
    const auto cell = [this](double value) {
        const double scaled = std::floor(value / m_cell);
        // Far-off coordinates land in the outermost cells rather than overflow.
        return static_cast<int64_t>(std::clamp(scaled, -1e9, 1e9));
    };
    Cells cells;
    cells.x0 = cell(cube.min.x - Margin(cube.min.x));
    cells.y0 = cell(cube.min.y - Margin(cube.min.y));
    cells.x1 = cell(cube.max.x + Margin(cube.max.x));
    cells.y1 = cell(cube.max.y + Margin(cube.max.y));
    return cells;
}

std::vector<size_t> VoidCrossingIndex::Overlapping(const BoundingCube& host) const {
    std::vector<size_t> found;
    if (host.Empty()) return found;
    // Each query takes a new stamp, so marks left by earlier queries do not count. When the
    // counter wraps to 0, every mark is cleared first; otherwise an old mark could equal a new
    // stamp.
    if (++m_stamp == 0) {
        std::fill(m_seen.begin(), m_seen.end(), 0);
        m_stamp = 1;
    }
    const auto take = [&](size_t i) {
        if (m_seen[i] == m_stamp) return;
        m_seen[i] = m_stamp;
        if (host.Overlaps(m_colliders[i])) found.push_back(i);
    };
    const Cells cells = CellsOf(host);
    if (cells.Count() > kMostCells) {
        for (size_t i = 0; i < m_colliders.size(); ++i) take(i);
    } else {
        for (int64_t x = cells.x0; x <= cells.x1; ++x)
            for (int64_t y = cells.y0; y <= cells.y1; ++y)
                if (const auto it = m_grid.find(Key(x, y)); it != m_grid.end())
                    for (size_t i : it->second) take(i);
        // Set-aside colliders are in no cell, so each query tries all of them.
        for (size_t i : m_large) take(i);
    }
    // Candidates arrive in cell order, so they are sorted to give ascending positions.
    std::sort(found.begin(), found.end());
    return found;
}

}  // namespace Norvaskel
