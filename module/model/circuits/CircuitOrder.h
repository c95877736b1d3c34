#pragma once
// The order of a panel's circuits after the user drags some of them in the
// panel manager's list.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Norvaskel {

// The rows of a list of `rowCount` rows in their new order, after the rows
// `dragged` (in that order; -1 and rows past the end are skipped, a row named
// twice counts once) were dropped on `dropRow`, the drag having begun at
// `beginRow`: moved up (drop above the begin), they land before the drop row;
// moved down, after it. The other rows keep their order. Begin or drop rows
// outside the list leave the order as it was.
std::vector<size_t> OrderAfterDrag(size_t rowCount, const std::vector<int32_t>& dragged, int32_t beginRow,
                                   int32_t dropRow);

}  // namespace Norvaskel
