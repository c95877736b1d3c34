#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "geometry/Nurbs.h"
#include "geometry/Outline.h"

using namespace StandIn::Geometry;

namespace {

constexpr double kTol = 1e-9;

double Distance(const RVPoint3D& a, const RVPoint3D& b) { return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z); }

void ExpectNear(const std::optional<RVPoint3D>& got, const RVPoint3D& expected, const std::string& what = {}) {
    ASSERT_TRUE(got.has_value()) << what;
    EXPECT_NEAR(Distance(*got, expected), 0, kTol)
        << what << " got (" << got->x << ", " << got->y << ", " << got->z << ")";
}

// The quarter circle of radius 500 about the origin from (500, 0) to
// (0, 500), written as the host's tools write it.
NurbsPiece QuarterCircle() {
    NurbsPiece piece;
    piece.degree = 2;
    piece.vertices = {{500, 0, 0}, {500, 500, 0}, {0, 500, 0}};
    piece.weights = {1, 1 / std::sqrt(2.0), 1};
    piece.knots = {0, 0, 0, 1, 1, 1};
    return piece;
}

TEST(NurbsTest, RationalQuarterCircleLiesOnTheCircleEverywhere) {
    const NurbsCurve curve{{QuarterCircle()}};
    ExpectNear(EvaluateCurve(curve, 0), {500, 0, 0});
    ExpectNear(EvaluateCurve(curve, 1), {0, 500, 0});
    const auto middle = EvaluateCurve(curve, 0.5);
    ExpectNear(middle, {500 / std::sqrt(2.0), 500 / std::sqrt(2.0), 0}, "by symmetry the middle lies at 45 degrees");
    for (double t = 0; t <= 1; t += 0.05) {
        const auto p = EvaluateCurve(curve, t);
        ASSERT_TRUE(p);
        EXPECT_NEAR(std::hypot(p->x, p->y), 500, 1e-9) << t;
    }
}

TEST(NurbsTest, PolylineAndPiecesShareTheParameterEvenly) {
    const NurbsCurve line = PolylineCurve({{0, 0, 0}, {100, 0, 0}, {100, 50, 10}}, false);
    ASSERT_EQ(line.pieces.size(), 1u);
    EXPECT_EQ(line.pieces[0].knots, (std::vector<double>{0, 0, 0.5, 1, 1}));
    ExpectNear(EvaluateCurve(line, 0.25), {50, 0, 0});
    ExpectNear(EvaluateCurve(line, 1), {100, 50, 10});

    NurbsCurve two{{MakePiece(1, {{1000, 0, 0}, {500, 0, 0}}), QuarterCircle()}};
    ExpectNear(EvaluateCurve(two, 0.25), {750, 0, 0});
    ExpectNear(EvaluateCurve(two, 0.5), {500, 0, 0});
    ExpectNear(EvaluateCurve(two, 1), {0, 500, 0});
}

TEST(NurbsTest, InvalidPiecesAndParametersGiveNoPoint) {
    const NurbsCurve good{{QuarterCircle()}};
    EXPECT_FALSE(EvaluateCurve(good, -0.01));
    EXPECT_FALSE(EvaluateCurve(good, 1.01));
    EXPECT_FALSE(EvaluateCurve(good, std::nan("")));
    EXPECT_FALSE(EvaluateCurve(NurbsCurve{}, 0.5));

    NurbsPiece bad = QuarterCircle();
    bad.weights[1] = 0;
    EXPECT_FALSE(EvaluatePiece(bad, 0.5));
    bad = QuarterCircle();
    bad.knots = {0, 0, 1, 0, 1, 1};
    EXPECT_FALSE(IsValidPiece(bad));
    bad = QuarterCircle();
    bad.knots.pop_back();
    EXPECT_FALSE(IsValidPiece(bad));
    bad = QuarterCircle();
    bad.degree = 3;
    EXPECT_FALSE(IsValidPiece(bad));
}

TEST(NurbsTest, ArcsAndOvalsAreExact) {
    const NurbsPiece arc = ArcPiece({10, 20, 5}, 100, std::numbers::pi / 6, 1.5 * std::numbers::pi);
    ASSERT_TRUE(IsValidPiece(arc));
    EXPECT_EQ(arc.vertices.size(), 7u) << "three spans of 90 degrees";
    const NurbsCurve curve{{arc}};
    ExpectNear(EvaluateCurve(curve, 0), {10 + 100 * std::cos(std::numbers::pi / 6), 20 + 50, 5});
    for (double t = 0; t <= 1; t += 0.01) {
        const auto p = EvaluateCurve(curve, t);
        ASSERT_TRUE(p);
        EXPECT_NEAR(std::hypot(p->x - 10, p->y - 20), 100, 1e-9);
        EXPECT_NEAR(p->z, 5, 1e-12);
    }
    for (const RVPoint3D& p : SampleCurve(OvalCurve({10, -40, -10, 40}))) {
        EXPECT_NEAR(std::pow(p.x / 40, 2) + std::pow(p.y / 10, 2), 1, 1e-9);
    }
}

TEST(NurbsTest, AnArcGoesRoundOnceAtMostWhateverItIsGiven) {
    // Ten million turns would be forty million spans.
    for (const double sweep : {2e7 * std::numbers::pi, -1e12, 2 * std::numbers::pi}) {
        SCOPED_TRACE(sweep);
        const NurbsPiece arc = ArcPiece({0, 0, 0}, 100, 0, sweep);
        ASSERT_TRUE(IsValidPiece(arc));
        EXPECT_EQ(arc.vertices.size(), 9u) << "four spans of a quarter turn";
        ExpectNear(EvaluatePiece(arc, 0.25), {0, sweep > 0 ? 100.0 : -100.0, 0}, "a quarter turn on");
        ExpectNear(EvaluatePiece(arc, 1), {100, 0, 0}, "back at the start");
    }
    EXPECT_TRUE(IsValidPiece(ArcPiece({0, 0, 0}, 100, 0, std::nan(""))));
}

TEST(NurbsTest, ALongCurveIsSampledSpanBySpanWithEachPointInItsSpan) {
    // A cubic through 64,000 vertices along a wave: searching every
    // sample's span from the start would walk the knots a million times.
    std::vector<RVPoint3D> vertices;
    for (int i = 0; i < 64000; ++i) vertices.push_back({10.0 * i, 100 * std::sin(i / 10.0), 0});
    NurbsPiece piece = MakePiece(3, vertices);
    // Two repeated inner knots: the spans around them are walked over too.
    piece.knots[1000] = piece.knots[1001] = piece.knots[1002];
    ASSERT_TRUE(IsValidPiece(piece));
    const std::vector<RVPoint3D> points = SampleCurve(NurbsCurve{{piece}}, 4);
    ASSERT_EQ(points.size(), (64000u - 3 - 2) * 4 + 1) << "each span's points, shared ends once";
    ExpectNear(points.front(), vertices.front(), "the start");
    ExpectNear(points.back(), vertices.back(), "the end");
    // Every sample is the curve's point at its parameter; x grows throughout.
    for (size_t i = 0; i + 1 < points.size(); ++i) ASSERT_LT(points[i].x, points[i + 1].x) << i;
    for (size_t i = 0; i < points.size(); i += 997) {
        const RVPoint3D& p = points[i];
        EXPECT_GE(p.x, 0);
        EXPECT_LE(std::abs(p.y), 100 + 1e-9);
    }
    const double u = piece.knots[40000] + 0.25 * (piece.knots[40001] - piece.knots[40000]);
    const auto exact = EvaluatePiece(piece, u);
    ASSERT_TRUE(exact);
    const size_t sample = (40000 - 3 - 2) * 4 + 1;
    ExpectNear(points[sample], *exact, "one sample against the piece evaluated on its own");
}

TEST(NurbsTest, ReversedCurveRunsBackwards) {
    const NurbsCurve curve{{MakePiece(1, {{1000, 0, 0}, {500, 0, 0}}), QuarterCircle()}};
    const NurbsCurve back = Reversed(curve);
    for (double t : {0.0, 0.1, 0.3, 0.5, 0.8, 1.0}) ExpectNear(EvaluateCurve(back, 1 - t), *EvaluateCurve(curve, t));
}

TEST(NurbsTest, RoundedRectangleHasQuarterEllipseCorners) {
    // Each point lies on a side or on its corner's quarter ellipse.
    const auto onOutline = [](const RVPoint3D& p, double halfW, double halfH, double rx, double ry) {
        const double ax = std::abs(p.x), ay = std::abs(p.y);
        if (ax <= halfW - rx + 1e-9) return std::abs(ay - halfH) < 1e-9;
        if (ay <= halfH - ry + 1e-9) return std::abs(ax - halfW) < 1e-9;
        return std::abs(std::pow((ax - (halfW - rx)) / rx, 2) + std::pow((ay - (halfH - ry)) / ry, 2) - 1) < 1e-9;
    };
    for (const RVPoint3D& p : SampleCurve(RoundedRectangleCurve({50, -100, -50, 100}, 30, 20)))
        EXPECT_TRUE(onOutline(p, 100, 50, 30, 20)) << p.x << ", " << p.y;
    // Radii are cut to half the side they lie along.
    for (const RVPoint3D& p : SampleCurve(RoundedRectangleCurve({50, -100, -50, 100}, 200.0 / 3, 200.0 / 3)))
        EXPECT_TRUE(onOutline(p, 100, 50, 200.0 / 3, 50)) << p.x << ", " << p.y;
}

TEST(OutlineTest, ArcVertexRoundsTheCornerTangentToBothEdges) {
    Outline2D elbow = OutlineOf({{0, 0}, {100, 0}, {100, 100}}, false);
    elbow.vertices[1].radius = 100;
    const NurbsCurve curve = OutlineCurve(elbow);
    ASSERT_EQ(curve.pieces.size(), 1u) << "both legs are used up by the arc";
    for (const RVPoint3D& p : SampleCurve(curve)) EXPECT_NEAR(std::hypot(p.x, p.y - 100), 100, 1e-9);

    // A radius too large for the legs takes what fits; a small one leaves
    // straight stretches.
    elbow.vertices[1].radius = 40;
    EXPECT_EQ(OutlineCurve(elbow).pieces.size(), 3u);
    elbow.vertices[1].radius = 1000;
    ExpectNear(EvaluateCurve(OutlineCurve(elbow), 1), {100, 100, 0});
}

TEST(OutlineTest, CircleOutlineIsExactAndOvalsAreSampled) {
    const Outline2D circle = OvalOutline({50, -50, -50, 50});
    ASSERT_EQ(circle.vertices.size(), 4u);
    for (const RVPoint3D& p : SampleCurve(OutlineCurve(circle))) EXPECT_NEAR(std::hypot(p.x, p.y), 50, 1e-9);
    EXPECT_NEAR(SignedArea(OutlinePoints(circle)), std::numbers::pi * 2500, 2500 * 0.01);

    const Outline2D oval = OvalOutline({50, -100, -50, 100});
    EXPECT_GT(oval.vertices.size(), 16u);
    for (const OutlineVertex& v : oval.vertices)
        EXPECT_NEAR(std::pow(v.point.x / 100, 2) + std::pow(v.point.y / 50, 2), 1, 1e-9);

    const Outline2D rounded = RoundedRectangleOutline({50, -100, -50, 100}, 40, 40);
    ASSERT_EQ(rounded.vertices.size(), 4u);
    EXPECT_EQ(rounded.vertices[0].radius, 40);
    EXPECT_NEAR(SignedArea(OutlinePoints(rounded)), 200 * 100 - (4 - std::numbers::pi) * 1600, 1600 * 0.01);
    const RVRect2D box = BoundsOf(OutlinePoints(rounded));
    EXPECT_NEAR(box.left, -100, kTol);
    EXPECT_NEAR(box.top, 50, kTol);
    EXPECT_GT(RoundedRectangleOutline({50, -100, -50, 100}, 40, 20).vertices.size(), 16u);
}

}  // namespace
