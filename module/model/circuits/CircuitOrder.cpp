/*
 * Computes a new row order for a drag and drop: the dragged rows are taken out and put back as one
 * block at a split point, and every other row keeps its relative order.
 */
#include "model/circuits/CircuitOrder.h"

#include <numeric>

namespace Norvaskel {

std::vector<size_t> OrderAfterDrag(size_t rowCount, const std::vector<int32_t>& dragged, int32_t beginRow,
                                   int32_t dropRow) {
    std::vector<size_t> order(rowCount);
    std::iota(order.begin(), order.end(), size_t{0});
    const auto inList = [rowCount](int32_t row) { return row >= 0 && static_cast<size_t>(row) < rowCount; };
    // A begin or drop row outside the list returns the identity order unchanged.
    if (!inList(beginRow) || !inList(dropRow)) return order;
    std::vector<bool> moved(rowCount, false);
    std::vector<size_t> carried;
    for (const int32_t row : dragged) {
        if (!inList(row) || moved[static_cast<size_t>(row)]) continue;
        moved[static_cast<size_t>(row)] = true;
        carried.push_back(static_cast<size_t>(row));
    }
    if (carried.empty()) return order;
    // Rows 0 to 5, drag {4}, begin 4, drop 1: the split is 1, giving 0 4 1 2 3 5. Drag {1}, begin
    // 1, drop 4: the split is 5, giving 0 2 3 4 1 5.
    const size_t split = static_cast<size_t>(dropRow < beginRow ? dropRow : dropRow + 1);
    order.clear();
    // The split can equal rowCount when a row is dropped down onto the last row, so the bound is
    // checked as well.
    for (size_t row = 0; row < split && row < rowCount; ++row)
        if (!moved[row]) order.push_back(row);
    order.insert(order.end(), carried.begin(), carried.end());
    for (size_t row = split; row < rowCount; ++row)
        if (!moved[row]) order.push_back(row);
    return order;
}

}  // namespace Norvaskel
