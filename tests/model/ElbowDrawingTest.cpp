#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "ComponentDrawingFixture.h"
#include "core/records/SharedParams.h"
#include "model/components/ComponentParams.h"
#include "model/components/RVInsulationObj.h"
#include "model/components/RVMEPElbowObj.h"
#include "rvfc/RVParametricObj.h"

using namespace Norvaskel;
using RVFC::RVObjects::RVParametricObj;

namespace {

class ElbowDrawingTest : public ComponentDrawingFixture {
protected:
    // A level round elbow of diameter 200 with legs of `leg` turning by
    // `turn` degrees.
    RVHandle Elbow(double turn, double leg = 1000) {
        const double a = turn * std::numbers::pi / 180;
        return Run(Discipline::kDucting, {{0, 0, 0}, {leg, 0, 0}, {leg + leg * std::cos(a), leg * std::sin(a), 0}},
                   "200", "200", ComponentType::kElbow, SectionShape::kRound);
    }
};

TEST_F(ElbowDrawingTest, RoundElbowsOfAnyAngleMatchPappusVolumeForTheirArc) {
    const double wall = std::numbers::pi * (100.0 * 100 - 99.0 * 99);
    for (double turn : {90.0, 45.0, 30.0}) {
        const RVHandle elbow = Elbow(turn);
        const RVFC::RVObjects::RVMEPElbowObj wrapper(elbow);
        EXPECT_NEAR(wrapper.GetAngle(), 180 - turn, 1e-9);
        const double turnRadians = turn * std::numbers::pi / 180;
        const double radius = 1000 / std::tan(turnRadians / 2);
        EXPECT_NEAR(wrapper.GetArcRadius(), radius, 1e-6);
        const double pappus = wall * radius * turnRadians;
        EXPECT_NEAR(Volume(elbow), pappus, pappus * 1e-4) << turn << " degrees";
        EXPECT_EQ(RVParametricObj(elbow).Get(SharedParam::kRadius), 1000);
    }
}

TEST_F(ElbowDrawingTest, TheBodyEndsOnTheLegEndsWhereTheRunsJoin) {
    const RVHandle elbow = Elbow(90, 500);
    RVBox3D box;
    ASSERT_TRUE(sdk.GetObjectBounds3D(elbow, box));
    EXPECT_NEAR(box.min.x, 0, 1e-6);
    EXPECT_NEAR(box.max.x, 600, 1e-6) << "the corner at 500 plus the radius of the duct";
    EXPECT_NEAR(box.max.y, 500, 1e-6);
}

TEST_F(ElbowDrawingTest, ASegmentedElbowIsLoftedThroughItsSamples) {
    EXPECT_EQ(BentBodyParameters(2), (std::vector<double>{0, 0.5, 1}));
    EXPECT_EQ(BentBodyParameters(4), (std::vector<double>{0, 0.125, 0.375, 0.625, 0.875, 1}));
    for (int32_t segments : {4, -5}) {
        StandIn::HostCall call(engine.Parametrics());
        const RVHandle elbow = Elbow(90);
        EXPECT_TRUE(RVParametricObj(elbow).Set(ComponentParam::kRoundElbow, false));
        EXPECT_TRUE(RVParametricObj(elbow).Set(ComponentParam::kNumElbowSegments, segments));
        sdk.ResetObject(elbow);
        engine.Parametrics().Drain();
        const auto lofted = Members(elbow, RVObjectType::kSolid);
        const auto swept = Members(elbow, RVObjectType::kSweep);
        if (segments < 0) {
            EXPECT_TRUE(lofted.empty()) << "a negative count draws the swept body";
            EXPECT_FALSE(swept.empty());
            continue;
        }
        ASSERT_EQ(lofted.size(), 1u);
        EXPECT_TRUE(Solid(lofted[0]).IsValidClosedSolid());
        // Pieces lie inside the arc: a little less than the full bent solid.
        const double full = std::numbers::pi * 100 * 100 * 1000 * std::numbers::pi / 2;
        EXPECT_LT(Solid(lofted[0]).Volume(), full);
        EXPECT_GT(Solid(lofted[0]).Volume(), full * 0.95);
    }
}

TEST_F(ElbowDrawingTest, APathWithoutThreeVerticesIsReportedAndHasNoAngle) {
    const RVHandle bad = Run(Discipline::kDucting, {{0, 0, 0}, {1000, 0, 0}}, "200", "200", ComponentType::kElbow, 0);
    Discipline discipline = Discipline::kNone;
    ComponentType type = ComponentType::kUnknown;
    auto wrapper = CreateMEPComponentObj(bad, discipline, type);
    ASSERT_TRUE(wrapper);
    wrapper->SetMaterialCatalogue({Steel()});
    EXPECT_EQ(wrapper->Update(true), -2);
    EXPECT_EQ(RVParametricObj(bad).Get(ComponentParam::kAngle), 0);
}

}  // namespace
