#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/geometry/GeometryHelpers.h"
#include "core/geometry/OffsetPointPerpendicular.h"
#include "core/host/NumericHelpers.h"
#include "settings/MaterialRecord.h"

using namespace Norvaskel;

namespace {

constexpr double kTol = 1e-9;

void ExpectNear(const RVPoint3D& got, const RVPoint3D& expected, const std::string& what = {}) {
    EXPECT_NEAR(got.x, expected.x, kTol) << what;
    EXPECT_NEAR(got.y, expected.y, kTol) << what;
    EXPECT_NEAR(got.z, expected.z, kTol) << what;
}

void ExpectPolyline(const RVPolygon3D& got, const std::vector<RVPoint3D>& expected, const std::string& what) {
    ASSERT_EQ(got.vertices.size(), expected.size()) << what;
    for (size_t i = 0; i < expected.size(); ++i)
        ExpectNear(got.vertices[i], expected[i], what + " vertex " + std::to_string(i));
}

RVPolygon3D Path(std::vector<RVPoint3D> points) { return RVPolygon3D{std::move(points), false}; }

TEST(DirectionTest, SameOrOppositeWithinTheTolerance) {
    EXPECT_TRUE(IsSameOrOppositeDirection({1, 0, 0}, {-1, 0.00005, 0}));
    EXPECT_TRUE(IsSameOrOppositeDirection({0, 0.6, 0.8}, {0, 0.6, 0.8}));
    EXPECT_FALSE(IsSameOrOppositeDirection({1, 0, 0}, {1 - 0.0002, 0, 0}));
    EXPECT_FALSE(IsSameOrOppositeDirection({1, 0, 0}, {0, 1, 0}));
}

TEST(DirectionTest, Angles) {
    EXPECT_EQ(AngleBetween2DVectors({0, 0}, {1, 1}), 0);
    EXPECT_EQ(AngleBetween2DVectors({1, 0}, {-1, 0}), std::numbers::pi);
    EXPECT_NEAR(AngleBetween2DVectors({1, 0}, {0, 3}), std::numbers::pi / 2, kTol);
    EXPECT_NEAR(AngleBetweenVectors({1, 0, 0}, {1, 1, 0}), std::numbers::pi / 4, kTol);
    // The cosine of these parallel vectors rounds to just above 1.
    EXPECT_EQ(AngleBetweenVectors({1, 1, 1}, {2, 2, 2}), 0);
    EXPECT_TRUE(std::isnan(AngleBetweenVectors({0, 0, 0}, {1, 0, 0})));
    EXPECT_EQ(AngleBetweenVectorsDegrees({1, 1, 1}, {2, 2, 2}), 0);
    EXPECT_DOUBLE_EQ(AngleBetweenVectorsDegrees({1, 1, 1}, {-2, -2, -2}), 180);
    EXPECT_NEAR(AngleToAxis({0, 5, 0}, 2), std::numbers::pi / 2, kTol);
    EXPECT_NEAR(AngleToAxis({0, 5, 0}, 1), 0, kTol);
    EXPECT_TRUE(std::isnan(AngleToAxis({0, 5, 0}, 3)));
}

TEST(DirectionTest, ClockwiseTurns) {
    EXPECT_TRUE(IsClockwise2D({1, 0}, {0, -1}));
    EXPECT_FALSE(IsClockwise2D({1, 0}, {0, 1}));
    EXPECT_FALSE(IsClockwise2D({1, 0}, {2, 0}));
    EXPECT_FALSE(IsClockwise2D({1, 0}, {-2, 0}));
}

TEST(DirectionTest, VerticalCheckSetsOnlyTheFlagItFinds) {
    struct Case {
        RVVector3D vector;
        bool result, up, down;
    };
    for (const Case& c :
         {Case{{0, 0, 5}, true, true, false}, Case{{0, 0, -1}, true, false, true}, Case{{1, 0, 0}, false, false, false},
          Case{{1, 0, 1}, true, false, false}, Case{{0.001, 0, 1}, true, true, false}}) {
        bool up = false, down = false;
        EXPECT_EQ(CheckVerticalDirection(c.vector, up, down, 1), c.result);
        EXPECT_EQ(up, c.up);
        EXPECT_EQ(down, c.down);
    }
    bool up = true, down = true;
    EXPECT_FALSE(CheckVerticalDirection({1, 0, 0}, up, down, 1));
    EXPECT_TRUE(up && down) << "flags are never cleared";
}

TEST(DirectionTest, MatrixFromDirectionGivesTheFramesCoordinates) {
    for (const RVVector3D d : {RVVector3D{1, 2, 3}, RVVector3D{0, 0, 2}, RVVector3D{0, 1, 0}, RVVector3D{0, -3, 0}}) {
        const RVTransformMatrix m = MatrixFromDirection(d);
        const RVVector3D u{m.row1.x, m.row2.x, m.row3.x};
        const RVVector3D v{m.row1.y, m.row2.y, m.row3.y};
        const auto dot = [](const RVVector3D& a, const RVVector3D& b) { return a.x * b.x + a.y * b.y + a.z * b.z; };
        EXPECT_NEAR(dot(u, u), 1, kTol);
        EXPECT_NEAR(dot(v, v), 1, kTol);
        EXPECT_NEAR(dot(u, v), 0, kTol);
        EXPECT_NEAR(dot(u, d), 0, kTol);
        EXPECT_NEAR(dot(v, d), 0, kTol);
        const RVPoint3D p{0.5, -2, 7};
        ExpectNear(m.TransformPoint(p), {dot(p, u), dot(p, v), dot(p, d)});
    }
    // u is (0, 1, 0) x d: for d along x it is -z.
    const RVTransformMatrix m = MatrixFromDirection({1, 0, 0});
    ExpectNear({m.row1.x, m.row2.x, m.row3.x}, {0, 0, -1});
    EXPECT_EQ(MatrixFromAxes({RVPoint3D{1, 2, 3}, RVPoint3D{4, 5, 6}, RVPoint3D{7, 8, 9}}),
              (RVTransformMatrix{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {0, 0, 0}}));
}

TEST(PointTest, SmallMeasures) {
    EXPECT_TRUE(IsMidpointAbove({0, 0, 0}, {5, 5, 0.9}, {0, 0, 2}));
    EXPECT_FALSE(IsMidpointAbove({0, 0, 0}, {5, 5, 1}, {0, 0, 2}));
    EXPECT_FALSE(IsMidpointAbove({1, 1, 1}, {0, 0, 1}, {1, 1, 1}));
    EXPECT_EQ(ManhattanDistance3D({1, 2, 3}, {-1, 5, 3}), 5);
}

TEST(PointTest, SidewaysIsTheMirrorOfPerpendicular) {
    ExpectNear(OffsetPointSideways({0, 0, 3}, {1, 0, 0}, 2), {0, -2, 3});
    ExpectNear(OffsetPointSideways({0, 0, 3}, {0, 0, 1}, 2), {0, 0, 3});
    ExpectNear(OffsetPointPerpendicular({1, 1, 1}, {1, 0, 0}, 2), {1, 3, 1});
    ExpectNear(OffsetPointPerpendicular({1, 1, 1}, {0, 0, 0}, 2), {1, 1, 1});
    ExpectNear(OffsetPointPerpendicular({0, 0, 0}, {3, 4, 9}, 5), {-4, 3, 0});
}

TEST(OffsetPolylineTest, SidesOfATurn) {
    const RVPolygon3D turn = Path({{0, 0, 0}, {10, 0, 0}, {10, -10, 0}});
    ExpectPolyline(OffsetPolyline3D(turn, 0, 1, 1, 0, 0), {{0, -1, 0}, {9, -1, 0}, {9, -10, 0}}, "right");
    ExpectPolyline(OffsetPolyline3D(turn, 2, 1, 1, 0, 0), {{0, 1, 0}, {11, 1, 0}, {11, -10, 0}}, "left");
    ExpectPolyline(OffsetPolyline3D(turn, 1, 1, 1, 0, 0), {{0, 0, 0}, {9, -1, 0}, {10, -10, 0}}, "corner only");
    const RVPolygon3D otherWay = Path({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}});
    ExpectPolyline(OffsetPolyline3D(otherWay, 0, 1, 1, 0, 0), {{0, -1, 0}, {11, -1, 0}, {11, 10, 0}},
                   "right, left turn");
    // A 60 degree corner: the mitre is x / sin(60 degrees) long.
    const RVPolygon3D sharp = Path({{0, 0, 0}, {10, 0, 0}, {10 - 5, 5 * std::sqrt(3.0), 0}});
    const RVPoint3D corner = OffsetPolyline3D(sharp, 2, 1, 1, 0, 0).vertices[1];
    EXPECT_NEAR(std::hypot(corner.x - 10, corner.y), 1 / std::sin(std::numbers::pi / 6), kTol);
}

TEST(OffsetPolylineTest, HeightsSlopesAndShortInput) {
    EXPECT_TRUE(OffsetPolyline3D(Path({{1, 2, 3}}), 0, 1, 1, 0, 0).vertices.empty());
    EXPECT_TRUE(OffsetPolyline3D(Path({}), 0, 1, 1, 0, 0).vertices.empty());

    const RVPolygon3D run = Path({{0, 0, 0}, {50, 0, 0}, {100, 0, 0}});
    ExpectPolyline(OffsetPolyline3D(run, 1, 0, 1, 0, 2), {{0, 0, 0}, {50, 0, -1}, {100, 0, -2}}, "2 % of the run");
    ExpectPolyline(OffsetPolyline3D(run, 1, 0, 3, 4, 0), {{0, 0, -4}, {50, 0, -4}, {100, 0, -4}}, "lowered");
    ExpectPolyline(OffsetPolyline3D(run, 1, 0, 2, 4, 0), {{0, 0, 4}, {50, 0, 4}, {100, 0, 4}}, "raised");
    ExpectPolyline(OffsetPolyline3D(run, 1, 0, 5, 4, 0), {{0, 0, 0}, {50, 0, 0}, {100, 0, 0}}, "unknown mode");
    // A stretch that changes height starts the drop again.
    const RVPolygon3D step = Path({{0, 0, 0}, {100, 0, 0}, {200, 0, 10}, {300, 0, 10}});
    ExpectPolyline(OffsetPolyline3D(step, 1, 0, 1, 0, 1), {{0, 0, 0}, {100, 0, -1}, {200, 0, 10}, {300, 0, 9}}, "step");
}

TEST(OffsetPolylineTest, RisersFollowTheRunOnBothSides) {
    // Along y, then up: the top of the riser stays above its foot.
    const RVPolygon3D up = Path({{0, 0, 0}, {0, 10, 0}, {0, 10, 5}});
    ExpectPolyline(OffsetPolyline3D(up, 0, 1, 1, 0, 0), {{1, 0, 0}, {1, 10, 0}, {1, 10, 5}}, "right");
    ExpectPolyline(OffsetPolyline3D(up, 2, 1, 1, 0, 0), {{-1, 0, 0}, {-1, 10, 0}, {-1, 10, 5}}, "left");
    // Up first, then along x: both sides move the foot of the riser.
    const RVPolygon3D riser = Path({{0, 0, 0}, {0, 0, 5}, {10, 0, 5}});
    ExpectPolyline(OffsetPolyline3D(riser, 0, 1, 1, 0, 0), {{0, -1, 0}, {0, -1, 5}, {10, -1, 5}}, "right");
    ExpectPolyline(OffsetPolyline3D(riser, 2, 1, 1, 0, 0), {{0, 1, 0}, {0, 1, 5}, {10, 1, 5}}, "left");
}

TEST(OffsetPolylineTest, ARiserAfterATurnStaysPlumb) {
    // Along y, right along x, then up: the riser is offset along the run
    // that feeds it, at its foot and at its top.
    const RVPolygon3D riser = Path({{0, 0, 0}, {0, 10, 0}, {10, 10, 0}, {10, 10, 10}});
    ExpectPolyline(OffsetPolyline3D(riser, 2, 1, 1, 0, 0), {{-1, 0, 0}, {-1, 11, 0}, {10, 11, 0}, {10, 11, 10}},
                   "left");
    ExpectPolyline(OffsetPolyline3D(riser, 0, 1, 1, 0, 0), {{1, 0, 0}, {1, 9, 0}, {10, 9, 0}, {10, 9, 10}}, "right");
    // A riser between two runs that turn: both its ends sit on the mitre of
    // the two runs in plan, so the runs stay parallel and the riser plumb.
    const RVPolygon3D between = Path({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {10, 10, 10}});
    ExpectPolyline(OffsetPolyline3D(between, 2, 1, 1, 0, 0), {{0, 1, 0}, {9, 1, 0}, {9, 1, 10}, {9, 10, 10}},
                   "left, between turns");
    // A path that only rises keeps to the side of x.
    ExpectPolyline(OffsetPolyline3D(Path({{0, 0, 0}, {0, 0, 5}}), 2, 1, 1, 0, 0), {{0, 1, 0}, {0, 1, 5}}, "upright");
}

TEST(OffsetPolylineTest, APathThatTurnsBackStaysFinite) {
    const RVPolygon3D back = Path({{0, 0, 0}, {10, 0, 0}, {0, 0, 0}});
    const RVPolygon3D offset = OffsetPolyline3D(back, 2, 1, 1, 0, 0);
    ASSERT_EQ(offset.vertices.size(), 3u);
    for (const RVPoint3D& p : offset.vertices)
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    ExpectNear(offset.vertices[1], {10, 1, 0});
}

TEST(MaterialLookupTest, FindsByNameWithoutRegardToCase) {
    std::vector<MaterialRecord> materials(3);
    materials[0].Name = "Steel";
    materials[1].Name = "Copper";
    materials[2].Name = "copper";
    EXPECT_EQ(FindMaterialByName(&materials, ""), &materials[0]);
    EXPECT_EQ(FindMaterialByName(&materials, "COPPER"), &materials[1]);
    EXPECT_EQ(FindMaterialByName(&materials, "PVC"), nullptr);
    EXPECT_EQ(FindMaterialByName(nullptr, "Steel"), nullptr);
    const std::vector<MaterialRecord> none;
    EXPECT_EQ(FindMaterialByName(&none, ""), nullptr);
}

}  // namespace
