#include <gtest/gtest.h>

#include <cmath>

#include "model/sizing/ComputeHydraulicResults.h"
#include "model/sizing/FrictionFactors.h"
#include "model/sizing/IPipeSizingSupport.h"

using namespace Norvaskel;

namespace {

SectionSize Rectangle(double width, double height) {
    SectionSize section;
    section.Shape = SectionShape::kRectangular;
    section.Width.Inner = width;
    section.Height.Inner = height;
    section.Width.Outer = width + 10;
    section.Height.Outer = height + 10;
    return section;
}

bool AllFinite(const HydraulicResults& r) {
    for (double v :
         {r.HydraulicDiameter, r.EquivalentDiameter, r.Section, r.ReynoldsNumber, r.FrictionFactor, r.PressureDrop,
          r.VelocityPressure, r.RelativeRoughness, r.FrictionLoss, r.Velocity, r.OuterPerimeter, r.Area})
        if (!std::isfinite(v)) return false;
    return true;
}

class HydraulicResultsTest : public ::testing::Test {
protected:
    RerureVidez::Math::IPipeSizingSupport method{nullptr};
    const double full = 1.0;
    // Air in a 400 × 200 duct of 5 m.
    const double viscosity = 2e-5, density = 1.2026, roughness = 0.15, length = 5000;
};

}  // namespace

TEST_F(HydraulicResultsTest, NoFlowLeavesTheFlowResultsAtZeroAndGivesTheSizes) {
    HydraulicResults results;
    ComputeHydraulicResults(results, &method, 0, Rectangle(400, 200), viscosity, density, roughness, length, &full);
    EXPECT_DOUBLE_EQ(results.Section, 80000.0);
    EXPECT_DOUBLE_EQ(results.HydraulicDiameter, 2.0 * 400 * 200 / 600);
    EXPECT_GT(results.EquivalentDiameter, 0);
    EXPECT_DOUBLE_EQ(results.OuterPerimeter, 2.0 * (410 + 210));
    EXPECT_DOUBLE_EQ(results.Area, 2.0 * (410 + 210) * length);
    for (double v : {results.Velocity, results.ReynoldsNumber, results.FrictionFactor, results.PressureDrop,
                     results.VelocityPressure, results.RelativeRoughness, results.FrictionLoss})
        EXPECT_EQ(v, 0);
    EXPECT_EQ(results.FlowState, FlowState::kUnknown);
}

TEST_F(HydraulicResultsTest, FlowGivesVelocityReynoldsFrictionAndPressureDrop) {
    HydraulicResults results;
    const double flow = 0.4e9;  // 0.4 m³/s
    ComputeHydraulicResults(results, &method, flow, Rectangle(400, 200), viscosity, density, roughness, length, &full);
    const double diameter = 2.0 * 400 * 200 / 600;
    EXPECT_DOUBLE_EQ(results.Velocity, 5000.0);
    EXPECT_DOUBLE_EQ(results.ReynoldsNumber, diameter / 1000 * 5 / (viscosity / density));
    EXPECT_EQ(results.FlowState, FlowState::kTurbulent);
    // The relative roughness is the roughness over the diameter.
    EXPECT_DOUBLE_EQ(results.RelativeRoughness, roughness / diameter);
    EXPECT_EQ(results.FrictionFactor, FrictionFactors::ColebrookWhite(roughness / diameter, results.ReynoldsNumber));
    EXPECT_DOUBLE_EQ(results.PressureDrop, results.FrictionFactor * 5 / (diameter / 1000) * density * 25 / 2);
    EXPECT_DOUBLE_EQ(results.FrictionLoss, results.PressureDrop / length);
    EXPECT_DOUBLE_EQ(results.VelocityPressure, density * 25 / 2);
}

TEST_F(HydraulicResultsTest, UnknownFluidLeavesReynoldsUndeterminedAndNoPressureDrop) {
    HydraulicResults results;
    ComputeHydraulicResults(results, &method, 0.4e9, Rectangle(400, 200), 0, 0, roughness, length, &full);
    EXPECT_TRUE(AllFinite(results));
    EXPECT_DOUBLE_EQ(results.Velocity, 5000.0);
    EXPECT_EQ(results.ReynoldsNumber, -1);
    EXPECT_EQ(results.FlowState, FlowState::kUnknown);
    EXPECT_EQ(results.FrictionFactor, 0);
    EXPECT_EQ(results.PressureDrop, 0);
    EXPECT_EQ(results.FrictionLoss, 0);
    EXPECT_EQ(results.VelocityPressure, 0);
}

TEST_F(HydraulicResultsTest, SectionsOfNoSizeAndComponentsOfNoLengthGiveFiniteResults) {
    struct Case {
        const char* what;
        SectionSize section;
        double length;
        double filling;
    };
    SectionSize unset = Rectangle(400, 200);
    unset.Shape = SectionShape::kUnset;
    const Case cases[] = {
        {"no size", Rectangle(0, 0), length, 1.0},  {"no height", Rectangle(400, 0), length, 1.0},
        {"no length", Rectangle(400, 200), 0, 1.0}, {"no filling", Rectangle(400, 200), length, 0.0},
        {"no shape", unset, length, 1.0},
    };
    for (const Case& c : cases) {
        HydraulicResults results;
        ComputeHydraulicResults(results, &method, 0.4e9, c.section, viscosity, density, roughness, c.length,
                                &c.filling);
        EXPECT_TRUE(AllFinite(results)) << c.what;
    }
}

TEST_F(HydraulicResultsTest, NothingIsComputedWithoutAMethod) {
    HydraulicResults results;
    results.Velocity = 12;
    ComputeHydraulicResults(results, nullptr, 0.4e9, Rectangle(400, 200), viscosity, density, roughness, length, &full);
    EXPECT_EQ(results.Velocity, 12);
    EXPECT_EQ(results.Section, 0);
}
