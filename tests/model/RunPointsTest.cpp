#include <gtest/gtest.h>

#include <vector>

#include "model/placeholders/RunPoints.h"

using namespace Norvaskel;

namespace {

bool Same(const std::vector<RVPoint3D>& a, const std::vector<RVPoint3D>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].x != b[i].x || a[i].y != b[i].y || a[i].z != b[i].z) return false;
    return true;
}

TEST(RunPointsTest, APointWithinTheToleranceOfASegmentLiesOnItEndsIncluded) {
    const RVPoint3D a{0, 0, 0};
    const RVPoint3D b{100, 0, 0};
    const struct {
        RVPoint3D point;
        bool on;
    } cases[] = {
        {{50, 0, 0}, true},  {{50, 0.09, 0}, true},  {{50, 0, 0.11}, false}, {{0, 0, 0}, true},
        {{100, 0, 0}, true}, {{100.09, 0, 0}, true}, {{100.2, 0, 0}, false}, {{-0.2, 0, 0}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PointOnSegment(c.point, a, b), c.on) << c.point.x << "," << c.point.y << "," << c.point.z;
    // A segment of no length holds only its point.
    EXPECT_TRUE(PointOnSegment({0.05, 0, 0}, a, a));
    EXPECT_FALSE(PointOnSegment({1, 0, 0}, a, a));
}

TEST(RunPointsTest, ACrossingPointGoesIntoTheFirstSegmentItLiesOnAndNowhereElse) {
    const std::vector<RVPoint3D> run{{0, 0, 0}, {100, 0, 0}, {100, 100, 0}};
    const struct {
        const char* what;
        RVPoint3D point;
        std::vector<RVPoint3D> after;
    } cases[] = {
        {"on the first segment", {40, 0, 0}, {{0, 0, 0}, {40, 0, 0}, {100, 0, 0}, {100, 100, 0}}},
        {"on the second segment", {100, 30, 0}, {{0, 0, 0}, {100, 0, 0}, {100, 30, 0}, {100, 100, 0}}},
        {"at the corner: the first segment's end", {100, 0, 0}, {{0, 0, 0}, {100, 0, 0}, {100, 0, 0}, {100, 100, 0}}},
        {"off the run", {50, 50, 0}, run},
    };
    for (const auto& c : cases) {
        std::vector<RVPoint3D> points = run;
        EXPECT_EQ(InsertPointOnRun(points, c.point), !Same(c.after, run)) << c.what;
        EXPECT_TRUE(Same(points, c.after)) << c.what;
    }
    std::vector<RVPoint3D> single{{0, 0, 0}};
    EXPECT_FALSE(InsertPointOnRun(single, {0, 0, 0})) << "a single point has no segment";
}

}  // namespace
