#include <gtest/gtest.h>

#include <vector>

#include "model/circuits/CircuitOrder.h"

using Norvaskel::OrderAfterDrag;

namespace circuit_order_tests {

struct DragCase {
    const char* what;
    size_t rows;
    std::vector<int32_t> dragged;
    int32_t begin;
    int32_t drop;
    std::vector<size_t> order;
};

TEST(CircuitOrderTest, DraggedRowsLandBeforeTheRowAboveOrAfterTheRowBelowAndTheRestKeepTheirOrder) {
    const DragCase cases[] = {
        {"rows 3 and 4 of six onto row 1", 6, {3, 4}, 3, 1, {0, 3, 4, 1, 2, 5}},
        {"row 1 of five onto row 3", 5, {1}, 1, 3, {0, 2, 3, 1, 4}},
        {"onto the first row", 4, {2}, 2, 0, {2, 0, 1, 3}},
        {"onto the last row", 4, {0, 1}, 0, 3, {2, 3, 0, 1}},
        {"in the dragged order", 5, {4, 2}, 4, 0, {4, 2, 0, 1, 3}},
        {"onto one of the dragged rows", 4, {1, 2}, 1, 2, {0, 1, 2, 3}},
        {"-1, far and repeated rows are skipped", 4, {-1, 3, 9, 3}, 3, 1, {0, 3, 1, 2}},
        {"a drop outside the list", 3, {0}, 0, 3, {0, 1, 2}},
        {"a begin outside the list", 3, {0}, -1, 1, {0, 1, 2}},
        {"nothing dragged", 3, {}, 0, 2, {0, 1, 2}},
        {"an empty list", 0, {0}, 0, 0, {}},
    };
    for (const DragCase& c : cases) EXPECT_EQ(OrderAfterDrag(c.rows, c.dragged, c.begin, c.drop), c.order) << c.what;
}

}  // namespace circuit_order_tests
