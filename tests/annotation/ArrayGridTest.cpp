#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "objects/array/ArrayGrid.h"
#include "objects/array/ArrayObject_ProviderCursorHandles.h"

using namespace Norvaskel;

namespace array_grid_tests {

struct LayoutCase {
    ArrayConfiguration configuration;
    ArrayBoundary boundary;
    int32_t count;
    double given;        // the size (by distribution) or the distance (by distance)
    double expected;     // the distance or the size that follows
    double firstOffset;  // where position 1 stands on the axis
};

TEST(ArrayGridTest, DistancesAndSizesFollowFromTheConfigurationAndBoundary) {
    using C = ArrayConfiguration;
    using B = ArrayBoundary;
    const LayoutCase cases[] = {
        // By distribution: the one iteration of an inner box stands halfway.
        {C::kByDistribution, B::kInner, 1, 1000, 500, 500},
        {C::kByDistribution, B::kInner, 3, 1000, 250, 250},
        // The outer boundary with one iteration: distance = size, at 0.
        {C::kByDistribution, B::kOuter, 1, 1000, 1000, 0},
        {C::kByDistribution, B::kOuter, 3, 1000, 500, 0},
        // By distance: the size follows.
        {C::kByDistance, B::kOuter, 1, 500, 500, 0},
        {C::kByDistance, B::kOuter, 3, 500, 1000, 0},
        {C::kByDistance, B::kInner, 3, 500, 2000, 500},
        // Counts of 0 or below count as 1.
        {C::kByDistance, B::kInner, 0, 500, 1000, 500},
        {C::kByDistribution, B::kOuter, -7, 800, 800, 0},
    };
    for (const LayoutCase& c : cases) {
        ArrayLayout layout;
        layout.configuration = c.configuration;
        layout.boundary = c.boundary;
        layout.counts = {c.count, 1, 1};
        if (c.configuration == C::kByDistance)
            layout.distance[0] = c.given;
        else
            layout.size[0] = c.given;
        CompleteLayout(layout);
        const double result = c.configuration == C::kByDistance ? layout.size[0] : layout.distance[0];
        EXPECT_DOUBLE_EQ(result, c.expected) << "count " << c.count << " given " << c.given;
        EXPECT_DOUBLE_EQ(PositionOffset(layout, {1, 1, 1}).x, c.firstOffset) << "count " << c.count;
    }
}

TEST(ArrayGridTest, PositionsRunWithTheLastAxisFastestAndAreFoundByNumber) {
    const std::array<int32_t, 3> counts{2, 3, 4};
    const std::vector<GridIndex> all = AllPositions(counts);
    ASSERT_EQ(all.size(), 24u);
    EXPECT_EQ(all[0], (GridIndex{1, 1, 1}));
    EXPECT_EQ(all[1], (GridIndex{1, 1, 2}));
    EXPECT_EQ(all[4], (GridIndex{1, 2, 1}));
    EXPECT_EQ(all[23], (GridIndex{2, 3, 4}));
    for (size_t m = 0; m < all.size(); ++m) EXPECT_EQ(PositionAt(counts, int64_t(m)), all[m]) << m;
    EXPECT_FALSE(PositionAt(counts, 24));
    EXPECT_FALSE(PositionAt(counts, -1));
}

TEST(ArrayGridTest, CountsBeyondTheBoundsAreRefusedWithoutOverflow) {
    constexpr int32_t kHuge = std::numeric_limits<int32_t>::max();
    EXPECT_EQ(PositionCount({-5, 0, 3}), 3);
    EXPECT_EQ(PositionCount({100, 100, 1}), kMaxArrayPositions);
    EXPECT_FALSE(PositionCount({100, 100, 2}));
    EXPECT_FALSE(PositionCount({kHuge, kHuge, kHuge}));
    EXPECT_FALSE(PositionCount({65536, 65536, 1}));  // 2^32 would wrap a 32-bit product to 0
    EXPECT_TRUE(AllPositions({kHuge, 1, 1}).empty());
    EXPECT_FALSE(PositionAt({kHuge, kHuge, 1}, 0));

    EXPECT_TRUE(WithinArrayBounds({100, 100, 1}, kMaxArrayCopies / kMaxArrayPositions));
    EXPECT_FALSE(WithinArrayBounds({100, 100, 1}, kMaxArrayCopies / kMaxArrayPositions + 1));
    EXPECT_TRUE(WithinArrayBounds({30, 30, 1}, 0));  // no members yet
    EXPECT_FALSE(WithinArrayBounds({kHuge, 2, 1}, 1));
}

TEST(ArrayGridTest, AStoredPositionNamesAGridIndexOnlyWhenItIsWholeAndSet) {
    EXPECT_EQ(ToGridIndex({1, 2, 3}), (GridIndex{1, 2, 3}));
    EXPECT_EQ(ToGridIndex({2 + 1e-14, 1, 1}), (GridIndex{2, 1, 1}));  // nearly equal
    EXPECT_EQ(ToGridIndex(ToPoint({30, 7, 9})), (GridIndex{30, 7, 9}));
    const RVPoint3D refused[] = {
        {1e100, 1e100, 1e100},  // what a copy without a position reads
        {1.5, 1, 1},
        {0, 1, 1},
        {-1, 1, 1},
        {std::nan(""), 1, 1},
        {std::numeric_limits<double>::infinity(), 1, 1},
        {1e12, 1, 1},
    };
    for (const RVPoint3D& point : refused) EXPECT_FALSE(ToGridIndex(point)) << point.x;
}

TEST(ArrayGridTest, CornerHandlesFollowTheViewTheHeightAndTheConfiguration) {
    struct Case {
        int32_t corner;
        int16_t view;
        double height;
        bool byDistance;
        bool draggable;
    };
    const Case cases[] = {
        {0, 1, 0, true, false},  // by distance: the box follows from the distances
        {0, 7, 0, false, true},    {0, 7, 500, false, false}, {4, 7, 500, false, true},
        {4, 7, 0, false, false},  // no height: no top corners
        {4, 8, 500, false, false}, {0, 8, 500, false, true},  {0, 4, 0, false, false},
        {0, 6, 0, false, false},   {1, 3, 0, false, false},   {1, 6, 0, false, false},
        {2, 3, 0, false, false},   {2, 5, 0, false, false},   {3, 4, 0, false, false},
        {3, 5, 0, false, false},   {3, 3, 0, false, true},    {5, 3, 500, false, false},
        {7, 5, 500, false, false}, {6, 0, 500, false, true},  // a view of no standard
        {2, 12, 0, false, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CanDragArrayCorner(c.corner, c.view, c.height, c.byDistance), c.draggable)
            << "corner " << c.corner << " view " << c.view << " height " << c.height;
}

TEST(ArrayGridTest, ACornerAtTheOriginMovesTheArrayAndShortensTheBox) {
    const ArrayResize fromOrigin = ResizeArrayBox(0, {100, 50, 0}, 1000, 800, 0);
    EXPECT_EQ(fromOrigin.length, 900);
    EXPECT_EQ(fromOrigin.width, 750);
    EXPECT_TRUE(fromOrigin.moves);
    EXPECT_EQ(fromOrigin.move, (RVVector3D{100, 50, 0}));

    const ArrayResize opposite = ResizeArrayBox(2, {100, 50, 0}, 1000, 800, 0);
    EXPECT_EQ(opposite.length, 1100);
    EXPECT_EQ(opposite.width, 850);
    EXPECT_FALSE(opposite.moves);

    const ArrayResize top = ResizeArrayBox(6, {0, 0, 200}, 1000, 800, 300);
    EXPECT_EQ(top.height, 500);
    EXPECT_FALSE(top.moves);
    const ArrayResize bottom = ResizeArrayBox(3, {0, 0, 200}, 1000, 800, 300);
    EXPECT_EQ(bottom.height, 100);
    EXPECT_EQ(bottom.move, (RVVector3D{0, 0, 200}));
}

}  // namespace array_grid_tests
