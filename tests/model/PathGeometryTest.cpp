#include <gtest/gtest.h>

#include "model/path/PathGeometry.h"
#include "model/path/SectionProfileShape.h"

using namespace Norvaskel;

namespace {

RVPolygon3D Path(std::vector<RVPoint3D> points) { return {std::move(points), false}; }

std::vector<double> Heights(const RVPolygon3D& path) {
    std::vector<double> z;
    for (const RVPoint3D& p : path.vertices) z.push_back(p.z);
    return z;
}

TEST(PathGeometryTest, ApplySlopeKeepsVerticalStepsAndMeasuresFromTheStart) {
    const RVPolygon3D path = Path({{0, 0, 10}, {100, 0, 10}, {100, 0, 5}, {200, 0, 5}});
    const RVPolygon3D sloped = SlopedPath(path, 0.02);
    EXPECT_EQ(Heights(sloped), (std::vector<double>{10, 8, 5, 6}));
    EXPECT_EQ(sloped.vertices[3].x, 200);
    EXPECT_EQ(SlopedPath(Path({{1, 2, 3}}), 0.5).vertices, Path({{1, 2, 3}}).vertices);
}

TEST(PathGeometryTest, DivideSlopeEndsAtTheLastVertexHeight) {
    const RVPolygon3D path = Path({{0, 0, 10}, {50, 0, 0}, {100, 0, 0}});
    EXPECT_EQ(Heights(SlopedPath(path, EvenSlope(path, PlanOf(path)))), (std::vector<double>{10, 5, 0}));
    // A riser has no plan length: its slope is 0, not NaN, and no vertex moves.
    const RVPolygon3D riser = Path({{0, 0, 0}, {0, 0, 500}});
    EXPECT_EQ(EvenSlope(riser, PlanOf(riser)), 0);
    EXPECT_EQ(Heights(SlopedPath(riser, EvenSlope(riser, PlanOf(riser)))), (std::vector<double>{0, 500}));
}

TEST(PathGeometryTest, EndDirections) {
    const RVPolygon2D path = PlanOf(Path({{0, 0, 0}, {3, 4, 0}, {3, 10, 0}}));
    EXPECT_EQ(EndDirection(path, true), (RVVector2D{0.6, 0.8}));
    EXPECT_EQ(EndDirection(path, false), (RVVector2D{0, 1}));
    EXPECT_EQ(EndDirection(PlanOf(Path({{3, 4, 0}})), false), (RVVector2D{0, 0}));
    EXPECT_EQ(EndDirection(PlanOf(Path({{3, 4, 0}, {3, 4, 100}})), true), (RVVector2D{0, 0}));
    EXPECT_DOUBLE_EQ(PlanLength(path), 11);
    RVPolygon2D square{{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true};
    EXPECT_DOUBLE_EQ(PlanLength(square), 40);
}

TEST(PathGeometryTest, CurvePiecesGiveTheirVerticesAndALastOneApart) {
    const std::vector<RVPoint3D> first{{0, 0, 0}, {100, 0, 0}};
    EXPECT_EQ(PathFromCurvePieces({first, {{100, 0, 0}, {200, 0, 0}}}).vertices,
              (std::vector<RVPoint3D>{{0, 0, 0}, {100, 0, 0}, {200, 0, 0}}));
    // The last piece ends within half the tolerance of the vertex before it.
    EXPECT_EQ(PathFromCurvePieces({first, {{100, 0, 0}, {100.005, 0, 0}}}).vertices.size(), 2u);
    EXPECT_EQ(PathFromCurvePieces({first, {{100, 0, 0}, {100, 0.02, 0}}}).vertices.size(), 3u);
    EXPECT_TRUE(PathFromCurvePieces({}).vertices.empty());
}

SectionSize Section(int32_t shape, double wo, double ho, double wi, double hi) {
    SectionSize section;
    section.Shape = shape;
    section.Width.Outer = wo;
    section.Height.Outer = ho;
    section.Width.Inner = wi;
    section.Height.Inner = hi;
    return section;
}

TEST(SectionProfileShapeTest, RectangularAndOvalSectionsWithTheirHoles) {
    using K = ProfileOutlineKind;
    const SectionSize rect = Section(SectionShape::kRectangular, 200, 100, 190, 90);
    const SectionProfileShape hollow = PlanSectionProfile(rect, true, false, 0, false, ComponentType::kUnknown);
    EXPECT_EQ(hollow.outer, (ProfileOutline{K::kRectangle, {50, -100, -50, 100}, 0}));
    EXPECT_EQ(hollow.inner, (ProfileOutline{K::kRectangle, {45, -95, -45, 95}, 0}));
    EXPECT_EQ(PlanSectionProfile(rect, false, false, 0, false, ComponentType::kUnknown).inner.kind, K::kNone);

    const SectionProfileShape oval = PlanSectionProfile(Section(SectionShape::kOval, 200, 100, 190, 90), true, false, 0,
                                                        false, ComponentType::kUnknown);
    EXPECT_EQ(oval.outer.kind, K::kRoundedRectangle);
    EXPECT_EQ(oval.inner.kind, K::kRoundedRectangle);
    EXPECT_DOUBLE_EQ(oval.outer.corner, 200.0 / 3);
    EXPECT_DOUBLE_EQ(oval.inner.corner, 200.0 / 3);

    const SectionProfileShape round = PlanSectionProfile(Section(SectionShape::kRound, 100, 0, 90, 0), true, false, 0,
                                                         false, ComponentType::kUnknown);
    EXPECT_EQ(round.outer, (ProfileOutline{K::kOval, {50, -50, -50, 50}, 0}));
    EXPECT_EQ(round.inner, (ProfileOutline{K::kOval, {45, -45, -45, 45}, 0}));
}

TEST(SectionProfileShapeTest, CableCarriersOpenAtTheTopOnlyWhereTheyHaveNoCover) {
    using K = ProfileOutlineKind;
    const SectionSize tray = Section(SectionShape::kRectangular, 300, 100, 290, 90);
    const RVRect2D open{50, -145, -45, 145};  // up to the outer top
    const RVRect2D closed{45, -145, -45, 145};
    EXPECT_EQ(PlanSectionProfile(tray, true, true, CableCarrierType::kTray, false, ComponentType::kUnknown).inner.box,
              open);
    EXPECT_EQ(PlanSectionProfile(tray, true, true, CableCarrierType::kLadder, true, ComponentType::kUnknown).inner.box,
              open);
    EXPECT_EQ(PlanSectionProfile(tray, true, true, CableCarrierType::kTray, true, ComponentType::kUnknown).inner.box,
              closed);
    EXPECT_EQ(
        PlanSectionProfile(tray, true, true, CableCarrierType::kTrunking, false, ComponentType::kUnknown).inner.box,
        closed);
    // Junctions and conduits are drawn like ducts.
    EXPECT_EQ(PlanSectionProfile(tray, true, true, CableCarrierType::kTray, false, ComponentType::kJunction).inner.box,
              closed);
    EXPECT_EQ(
        PlanSectionProfile(tray, true, true, CableCarrierType::kConduit, false, ComponentType::kUnknown).inner.box,
        closed);

    const SectionSize ovalTray = Section(SectionShape::kOval, 300, 100, 290, 90);
    EXPECT_EQ(
        PlanSectionProfile(ovalTray, true, true, CableCarrierType::kTray, false, ComponentType::kUnknown).inner.kind,
        K::kNone);
    EXPECT_EQ(
        PlanSectionProfile(ovalTray, true, true, CableCarrierType::kBasket, false, ComponentType::kUnknown).inner.kind,
        K::kOval);
}

TEST(SectionProfileShapeTest, NoOuterSizeMeansNoProfile) {
    for (const SectionSize& section :
         {Section(SectionShape::kRectangular, 0.05, 100, 90, 90), Section(SectionShape::kRound, 0, 0, 50, 0),
          Section(SectionShape::kUnset, 100, 100, 0, 0), Section(SectionShape::kOval, 100, -0.09, 0, 0)}) {
        const SectionProfileShape shape = PlanSectionProfile(section, true, false, 0, false, ComponentType::kUnknown);
        EXPECT_EQ(shape.outer.kind, ProfileOutlineKind::kNone);
        EXPECT_EQ(shape.inner.kind, ProfileOutlineKind::kNone);
    }
}

}  // namespace
