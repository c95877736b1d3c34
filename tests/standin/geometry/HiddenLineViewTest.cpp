#include <gtest/gtest.h>

#include <cmath>

#include "geometry/HiddenLineView.h"
#include "geometry/Outline.h"

using namespace StandIn::Geometry;

namespace {

// Where a point of the drawing lands in the isometric picture: x along
// (1, 1, 0), y along (-1, 1, 2), both unit.
RVPoint2D Isometric(const RVPoint3D& p) {
    return {(p.x + p.y) / std::sqrt(2.0), (-p.x + p.y + 2 * p.z) / std::sqrt(6.0)};
}

bool Near(const RVPoint2D& a, const RVPoint2D& b) { return std::hypot(a.x - b.x, a.y - b.y) < 1e-6; }

TEST(HiddenLineViewTest, ABoxSeenFromAboveAtAnAngleShowsNineEdgesAndHidesTheCornerBehind) {
    const Solid box = Extrude({RectangleCurve({50, -100, -50, 100}), {}}, 0, 50);
    const std::vector<PlanItem> edges = VisibleEdges({box});
    ASSERT_EQ(edges.size(), 9u) << "twelve edges, the three at the far corner hidden";
    const RVPoint2D hidden = Isometric({-100, 50, 0});
    RVRect2D bounds{-1e9, 1e9, 1e9, -1e9};
    for (const PlanItem& edge : edges) {
        ASSERT_EQ(edge.rings.size(), 1u);
        EXPECT_FALSE(edge.closed);
        const auto& line = edge.rings[0];
        ASSERT_EQ(line.size(), 2u) << "straight edges by their ends";
        for (const RVPoint2D& p : line) {
            EXPECT_FALSE(Near(p, hidden)) << "an edge reaches the hidden corner";
            bounds = {std::max(bounds.top, p.y), std::min(bounds.left, p.x), std::min(bounds.bottom, p.y),
                      std::max(bounds.right, p.x)};
        }
    }
    // The picture spans the box's nearest and farthest corners on the page.
    EXPECT_NEAR(bounds.left, Isometric({-100, -50, 0}).x, 1e-6);
    EXPECT_NEAR(bounds.right, Isometric({100, 50, 0}).x, 1e-6);
    EXPECT_NEAR(bounds.bottom, Isometric({100, -50, 0}).y, 1e-6);
    EXPECT_NEAR(bounds.top, Isometric({-100, 50, 50}).y, 1e-6);
}

TEST(HiddenLineViewTest, ABoxBehindAnotherShowsOnlyWhatStandsOut) {
    // A tall box right behind a lower one: the lower one's edges stay whole,
    // the tall one's bottom edges are hidden where the lower one stands.
    const Solid low = Extrude({RectangleCurve({50, -100, -50, 100}), {}}, 0, 200);
    const Solid tall = Extrude({RectangleCurve({250, -100, 150, 100}), {}}, 0, 400);
    const std::vector<PlanItem> alone = VisibleEdges({tall});
    const std::vector<PlanItem> both = VisibleEdges({low, tall});
    double aloneLength = 0, bothLength = 0;
    for (const auto& [items, total] : {std::pair{&alone, &aloneLength}, std::pair{&both, &bothLength}})
        for (const PlanItem& item : *items)
            for (size_t i = 1; i < item.rings[0].size(); ++i)
                *total += std::hypot(item.rings[0][i].x - item.rings[0][i - 1].x,
                                     item.rings[0][i].y - item.rings[0][i - 1].y);
    EXPECT_GT(both.size(), alone.size());
    EXPECT_GT(bothLength, aloneLength);
    const Solid lowAlone = low;
    double lowLength = 0;
    for (const PlanItem& item : VisibleEdges({lowAlone}))
        lowLength += std::hypot(item.rings[0][1].x - item.rings[0][0].x, item.rings[0][1].y - item.rings[0][0].y);
    EXPECT_LT(bothLength, aloneLength + lowLength - 1) << "part of the tall box's edges is hidden";
}

TEST(HiddenLineViewTest, NothingToSeeGivesNoEdges) {
    EXPECT_TRUE(VisibleEdges({}).empty());
    EXPECT_TRUE(VisibleEdges({Solid()}).empty());
    const Solid box = Extrude({RectangleCurve({50, -100, -50, 100}), {}}, 0, 50);
    EXPECT_TRUE(VisibleEdges({box}, {0, 0, 0}).empty()) << "no direction to look from";
    EXPECT_EQ(VisibleEdges({box}, {0, 0, 1}).size(), 4u) << "from straight above: the top's outline";
}

}  // namespace
