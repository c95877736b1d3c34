#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "core/records/ComponentCodes.h"
#include "model/sizing/Hydraulics.h"

using namespace Norvaskel;
using namespace Norvaskel::Hydraulics;

namespace {

SectionSize Section(int32_t shape, double width, double height = 0) {
    SectionSize section;
    section.Shape = shape;
    section.Width.Inner = section.Width.Outer = width;
    section.Height.Inner = section.Height.Outer = height;
    return section;
}

}  // namespace

TEST(HydraulicsTest, PressureDropFollowsDarcyWeisbachInMetres) {
    EXPECT_DOUBLE_EQ(PressureDrop(0.02, 1000, 100, 1.2, 5000), 3.0);
    EXPECT_DOUBLE_EQ(PressureDrop(0.02, 2000, 100, 1.2, 5000), 6.0);
    EXPECT_EQ(PressureDrop(0.02, 1000, 0, 1.2, 5000), 0.0);
}

TEST(HydraulicsTest, FlowStateIsTransitionalFromTwentyThreeHundredToFourThousandInclusive) {
    EXPECT_EQ(FlowStateOf(2300), FlowState::kTransition);
    EXPECT_EQ(FlowStateOf(4000), FlowState::kTransition);
    EXPECT_EQ(FlowStateOf(std::nextafter(2300.0, 0.0)), FlowState::kLaminar);
    EXPECT_EQ(FlowStateOf(std::nextafter(4000.0, 1e9)), FlowState::kTurbulent);
}

TEST(HydraulicsTest, ReynoldsNumberTakesDiameterAndVelocityInMetres) {
    // 100 mm at 1000 mm/s in water of 1e-6 m²/s.
    EXPECT_DOUBLE_EQ(ReynoldsNumber(100, 1000, 1e-6), 100000.0);
}

TEST(HydraulicsTest, ReynoldsNumberIsUndeterminedWithoutVelocityDiameterOrViscosity) {
    EXPECT_EQ(ReynoldsNumber(100, 0, 1e-6), kNoReynoldsNumber);
    EXPECT_EQ(ReynoldsNumber(100, -5, 1e-6), kNoReynoldsNumber);
    EXPECT_EQ(ReynoldsNumber(0, 1000, 1e-6), kNoReynoldsNumber);
    // A fluid whose density is unknown has a kinematic viscosity of 0.
    EXPECT_EQ(ReynoldsNumber(100, 1000, AspectRatio(1e-3, 0)), kNoReynoldsNumber);
}

TEST(HydraulicsTest, RoundHydraulicDiameterIgnoresTheFilling) {
    EXPECT_EQ(HydraulicDiameter(Section(SectionShape::kRound, 150), 0.5), 150.0);
    EXPECT_EQ(HydraulicDiameter(Section(SectionShape::kRound, 150), 1.0), 150.0);
}

TEST(HydraulicsTest, RectangularHydraulicDiameterScalesWithTheFilling) {
    const SectionSize rect = Section(SectionShape::kRectangular, 400, 200);
    EXPECT_DOUBLE_EQ(HydraulicDiameter(rect, 1.0), 2.0 * 400 * 200 / 600);
    EXPECT_DOUBLE_EQ(HydraulicDiameter(rect, 0.5), 2.0 * 400 * 200 / 600 / 2);
    EXPECT_DOUBLE_EQ(HydraulicDiameter(Section(SectionShape::kOval, 400, 200), 1.0), 2.0 * 400 * 200 / 600);
}

TEST(HydraulicsTest, UnsetShapeHasNoSizes) {
    const SectionSize unset = Section(SectionShape::kUnset, 400, 200);
    EXPECT_EQ(Area(unset), -1);
    EXPECT_EQ(Perimeter(unset, true), -1);
    EXPECT_EQ(Perimeter(unset, false), -1);
    EXPECT_EQ(EquivalentDiameter(unset), -1);
    EXPECT_EQ(HydraulicDiameter(unset, 1.0), 0);
}

TEST(HydraulicsTest, AreasAndPerimetersOfTheThreeShapes) {
    const double pi = std::numbers::pi;
    EXPECT_DOUBLE_EQ(Area(Section(SectionShape::kRound, 200)), pi * 100 * 100);
    EXPECT_DOUBLE_EQ(Area(Section(SectionShape::kRectangular, 400, 200)), 80000.0);
    // A flat oval: a rectangle whose short sides are half circles.
    EXPECT_DOUBLE_EQ(Area(Section(SectionShape::kOval, 400, 200)), 200 * 200 + pi * 100 * 100);
    EXPECT_DOUBLE_EQ(Area(Section(SectionShape::kOval, 200, 400)), 200 * 200 + pi * 100 * 100);

    EXPECT_DOUBLE_EQ(Perimeter(Section(SectionShape::kRound, 200), false), pi * 200);
    EXPECT_DOUBLE_EQ(Perimeter(Section(SectionShape::kRectangular, 400, 200), false), 1200.0);
    EXPECT_DOUBLE_EQ(Perimeter(Section(SectionShape::kOval, 400, 200), false), pi * 200 + 400);
}

TEST(HydraulicsTest, PerimeterReadsOuterOrInnerSizes) {
    SectionSize section = Section(SectionShape::kRectangular, 400, 200);
    section.Width.Outer = 410;
    section.Height.Outer = 210;
    EXPECT_DOUBLE_EQ(Perimeter(section, true), 1240.0);
    EXPECT_DOUBLE_EQ(Perimeter(section, false), 1200.0);
}

TEST(HydraulicsTest, EquivalentDiameterOfTheThreeShapes) {
    EXPECT_EQ(EquivalentDiameter(Section(SectionShape::kRound, 250)), 250.0);
    // Published values of the rectangular duct's circular equivalent for
    // equal friction and capacity, to the precision they are printed
    // (Engineering ToolBox, "Equivalent Diameter - Rectangular vs. Circular
    // HVAC Ducts"): its worked example, 300 x 500 mm gives 420 mm; its table,
    // 4 x 6, 8 x 12, 10 x 10 and 12 x 12 inches give 5.33, 10.7, 10.9 and 13.1.
    const struct {
        double width, height, published, printedTo;
    } rectangles[] = {
        {500, 300, 420, 1}, {6, 4, 5.33, 0.01}, {12, 8, 10.7, 0.1}, {10, 10, 10.9, 0.1}, {12, 12, 13.1, 0.1}};
    for (const auto& r : rectangles)
        EXPECT_NEAR(EquivalentDiameter(Section(SectionShape::kRectangular, r.width, r.height)), r.published,
                    r.printedTo / 2)
            << r.width << " x " << r.height;
    // A flat oval whose axes are equal is a round duct: the flat-oval
    // equivalent gives back its diameter to within its coefficient's rounding.
    EXPECT_NEAR(EquivalentDiameter(Section(SectionShape::kOval, 250, 250)), 250, 250 * 0.002);
    // A flat oval lies inside the rectangle of its axes and around the round
    // duct of its minor axis: its equivalent lies between theirs.
    const double oval = EquivalentDiameter(Section(SectionShape::kOval, 400, 200));
    EXPECT_LT(oval, EquivalentDiameter(Section(SectionShape::kRectangular, 400, 200)));
    EXPECT_GT(oval, 200);
}

TEST(HydraulicsTest, TallFlatOvalHasTheEquivalentDiameterOfTheSameOvalLyingDown) {
    // Its area and perimeter are the same; a formula that took the height
    // for the minor axis would find a negative area for a slim tall oval.
    EXPECT_DOUBLE_EQ(EquivalentDiameter(Section(SectionShape::kOval, 200, 400)),
                     EquivalentDiameter(Section(SectionShape::kOval, 400, 200)));
    EXPECT_GT(EquivalentDiameter(Section(SectionShape::kOval, 10, 400)), 0);
}

TEST(HydraulicsTest, PartlyFilledVelocityCountsFullOutsideTheOpenRange) {
    for (double filling : {1.0, 1.5, 0.0, -1.0}) EXPECT_DOUBLE_EQ(PartlyFilledVelocity(5000, 100, filling), 50.0);
}

TEST(HydraulicsTest, HalfFilledSectionCarriesTheFlowInHalfItsArea) {
    EXPECT_NEAR(PartlyFilledVelocity(5000, 100, 0.5), 100.0, 1e-12);
}

TEST(HydraulicsTest, WettedAreasOfComplementaryFillingsMakeTheWholeSection) {
    const double area = 31415.9;
    const double flow = 1e6;
    for (double filling : {0.1, 0.25, 0.4, 0.49}) {
        const double wetted = flow / PartlyFilledVelocity(flow, area, filling);
        const double complement = flow / PartlyFilledVelocity(flow, area, 1 - filling);
        EXPECT_NEAR(wetted + complement, area, area * 1e-12) << filling;
        EXPECT_LT(wetted, area / 2) << filling;
    }
}

TEST(HydraulicsTest, NothingFlowsWithoutFlowOrArea) {
    EXPECT_EQ(PartlyFilledVelocity(0, 100, 0.5), 0);
    EXPECT_EQ(PartlyFilledVelocity(-10, 100, 1.0), 0);
    EXPECT_EQ(PartlyFilledVelocity(5000, 0, 1.0), 0);
    EXPECT_EQ(PartlyFilledVelocity(5000, -1, 0.5), 0);
    // A film too thin to have an area.
    EXPECT_EQ(PartlyFilledVelocity(5000, 100, 1e-300), 0);
    EXPECT_EQ(Velocity(5000, 0), 0);
    EXPECT_DOUBLE_EQ(Velocity(5000, 100), 50.0);
}

TEST(HydraulicsTest, DynamicPressureTakesVelocityInMetresPerSecond) {
    EXPECT_DOUBLE_EQ(DynamicPressure(1.2, 5000), 15.0);
}

TEST(HydraulicsTest, RelativeRoughnessIsRoughnessOverDiameter) {
    EXPECT_DOUBLE_EQ(RelativeRoughness(100, 0.15), 0.0015);
    EXPECT_EQ(RelativeRoughness(100, 0), 0);
    EXPECT_EQ(RelativeRoughness(0, 0.15), 0);
}

TEST(HydraulicsTest, SectionsOfNoSizeGiveZeroNotANumber) {
    for (int32_t shape : {SectionShape::kRectangular, SectionShape::kOval}) {
        const SectionSize empty = Section(shape, 0, 0);
        EXPECT_EQ(HydraulicDiameter(empty, 1.0), 0) << shape;
        EXPECT_EQ(EquivalentDiameter(empty), 0) << shape;
        EXPECT_EQ(Area(empty), 0) << shape;
    }
    EXPECT_EQ(AspectRatio(0, 0), 0);
    EXPECT_EQ(AspectRatio(1e-3, 0), 0);
    EXPECT_DOUBLE_EQ(AspectRatio(1e-3, 1000), 1e-6);
}
