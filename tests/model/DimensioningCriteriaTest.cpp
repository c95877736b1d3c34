#include <gtest/gtest.h>

#include <limits>

#include "model/sizing/ComputeHydraulicResults.h"
#include "model/sizing/INRSK_Dimensioning_Friction.h"
#include "model/sizing/INRSK_Dimensioning_Velocity.h"
#include "model/sizing/IPipeSizingSupport_Haaland.h"

using namespace Norvaskel;
using RerureVidez::Extension::INRSK_Dimensioning_Friction;
using RerureVidez::Extension::INRSK_Dimensioning_Velocity;
using RerureVidez::Extension::MEPDimensioningCriterion;

namespace {

constexpr int32_t kAccepted = SizeVerdict::kAccepted;
constexpr int32_t kRejected = SizeVerdict::kRejected;

SectionSize Square(double side) {
    SectionSize section;
    section.Shape = SectionShape::kRectangular;
    section.Width.Inner = section.Width.Outer = side;
    section.Height.Inner = section.Height.Outer = side;
    return section;
}

class DimensioningCriterionTest : public ::testing::Test {
protected:
    DimensioningCriterionTest() {
        duct.Discipline = Discipline::kDucting;
        duct.Properties.Length = 5000;
        duct.Properties.Roughness = 0.09;
        duct.DynamicViscosity = 2e-5;
        duct.Density = 1.2;
    }

    void Line(double thickness, double roughness) {
        duct.Properties.Lining.ID = 1;
        duct.Properties.Lining.Thickness = thickness;
        duct.Properties.Lining.Roughness = roughness;
    }

    // The pressure drop per length of the candidate as judged.
    double DropPerLength(const SectionSize& judged, double roughness, double flow) {
        HydraulicResults results;
        ComputeHydraulicResults(results, &method, flow, judged, duct.DynamicViscosity, duct.Density, roughness,
                                duct.Properties.Length, &full);
        return results.PressureDrop / duct.Properties.Length;
    }

    int32_t Check(MEPDimensioningCriterion& criterion, const SectionSize& candidate, double flow, double maxVelocity,
                  double maxDrop) {
        return criterion.CheckSubject(&method, &duct, candidate, &flow, &maxVelocity, &maxDrop, &full);
    }

    RerureVidez::Math::IPipeSizingSupport_Haaland method{nullptr};
    INRSK_Dimensioning_Velocity velocity{nullptr};
    INRSK_Dimensioning_Friction friction{nullptr};
    DimensioningSubject duct;
    const double full = 1.0;
};

}  // namespace

TEST_F(DimensioningCriterionTest, OptionsNameTheirDisciplinesAndFamilies) {
    EXPECT_EQ(velocity.GetOptions(),
              (std::vector<DimensioningScope>{{Discipline::kDucting, {}}, {Discipline::kPiping, {}}}));
    EXPECT_EQ(friction.GetOptions(),
              (std::vector<DimensioningScope>{{Discipline::kDucting, {0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
                                              {Discipline::kPiping, {}}}));
}

TEST_F(DimensioningCriterionTest, NullMethodComponentOrNumberRejects) {
    const double value = 1000;
    for (MEPDimensioningCriterion* criterion :
         {static_cast<MEPDimensioningCriterion*>(&velocity), static_cast<MEPDimensioningCriterion*>(&friction)}) {
        EXPECT_EQ(criterion->CheckSubject(nullptr, &duct, Square(200), &value, &value, &value, &full), kRejected);
        EXPECT_EQ(criterion->CheckSize(&method, nullptr, Square(200), &value, &value, &value, &full), kRejected);
        EXPECT_EQ(criterion->CheckSubject(&method, nullptr, Square(200), &value, &value, &value, &full), kRejected);
        EXPECT_EQ(criterion->CheckSubject(&method, &duct, Square(200), nullptr, &value, &value, &full), kRejected);
        EXPECT_EQ(criterion->CheckSubject(&method, &duct, Square(200), &value, &value, &value, nullptr), kRejected);
    }
}

TEST_F(DimensioningCriterionTest, VelocityEqualToTheMaximumIsAccepted) {
    // 1e7 mm³/s through 100 × 100 mm: 1000 mm/s.
    EXPECT_EQ(Check(velocity, Square(100), 1e7, 1000, 0), kAccepted);
    EXPECT_EQ(Check(velocity, Square(100), 1e7, 999.999, 0), kRejected);
    EXPECT_EQ(Check(velocity, Square(100), 1e7, std::numeric_limits<double>::quiet_NaN(), 0), kRejected);
}

TEST_F(DimensioningCriterionTest, FrictionAcceptsUpToTheMaximumDropPerLength) {
    const double drop = DropPerLength(Square(200), duct.Properties.Roughness, 2e8);
    ASSERT_GT(drop, 0);
    EXPECT_EQ(Check(friction, Square(200), 2e8, 0, drop), kAccepted);
    EXPECT_EQ(Check(friction, Square(200), 2e8, 0, drop * (1 - 1e-9)), kRejected);
    EXPECT_EQ(Check(friction, Square(200), 2e8, 0, std::numeric_limits<double>::quiet_NaN()), kRejected);
}

TEST_F(DimensioningCriterionTest, LinedDuctIsJudgedOnItsInnerSizeLessTheLining) {
    Line(10, 3.0);
    // 200 × 200 lined with 10 mm leaves 180 × 180: 32400 mm².
    EXPECT_EQ(Check(velocity, Square(200), 32400e3, 1000, 0), kAccepted);
    EXPECT_EQ(Check(velocity, Square(200), 32400e3, 999.99, 0), kRejected);

    // The friction criterion takes the lining's roughness over the material's.
    const double lined = DropPerLength(Square(180), 3.0, 2e8);
    const double withMaterialRoughness = DropPerLength(Square(180), duct.Properties.Roughness, 2e8);
    ASSERT_GT(lined, withMaterialRoughness);
    EXPECT_EQ(Check(friction, Square(200), 2e8, 0, lined), kAccepted);
    EXPECT_EQ(Check(friction, Square(200), 2e8, 0, (lined + withMaterialRoughness) / 2), kRejected);
}

TEST_F(DimensioningCriterionTest, ComponentOfNoLengthFailsTheFrictionCriterion) {
    duct.Properties.Length = 0;
    EXPECT_EQ(Check(friction, Square(200), 2e8, 0, 1e9), kRejected);
    EXPECT_EQ(Check(velocity, Square(200), 2e8, 1e9, 0), kAccepted);
}

TEST_F(DimensioningCriterionTest, WithoutFlowEverySizeIsAcceptedUnderAMaximumOfZero) {
    for (double side : {50.0, 200.0, 1000.0}) {
        EXPECT_EQ(Check(velocity, Square(side), 0, 0, 0), kAccepted) << side;
        EXPECT_EQ(Check(friction, Square(side), 0, 0, 0), kAccepted) << side;
    }
}

TEST_F(DimensioningCriterionTest, UnknownFluidMakesNoPressureDropSoFrictionAccepts) {
    duct.DynamicViscosity = 0;
    duct.Density = 0;
    EXPECT_EQ(Check(friction, Square(200), 2e8, 0, 0), kAccepted);
}
