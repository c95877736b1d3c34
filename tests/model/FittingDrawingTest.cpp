/*
 * Drawing tests for duct fittings built on the component drawing fixture. Junctions with legs,
 * transitions and flexible segments are created as runs on a path and reset through the host, and
 * then their connection points, stored legs, taper and solid bodies are measured. Legs are written
 * to the junction by one wrapper and read back by fresh ones; the tests check that the write joins
 * the caller's undo step and where reading stops in a raw chunk. Pure helpers for taper angle, end
 * shape and flexible outline spacing are checked with literal numbers alongside the drawn results.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "ComponentDrawingFixture.h"
#include "core/host/UndoScope.h"
#include "core/records/SharedParams.h"
#include "model/components/ComponentParams.h"
#include "model/components/LayerObjectParams.h"
#include "model/components/RVMEPFlexibleSegmentObj.h"
#include "model/components/RVMEPJunctionObj.h"
#include "model/components/RVMEPTransitionObj.h"
#include "rvfc/RVDataSerializerSimple.h"
#include "rvfc/RVParametricObj.h"
#include "settings/InsulationTypes.h"

using namespace Norvaskel;
using RVFC::RVObjects::RVMEPJunctionObj;
using RVFC::RVObjects::RVMEPTransitionObj;
using RVFC::RVObjects::RVParametricObj;

namespace {

class FittingDrawingTest : public ComponentDrawingFixture {
protected:
    // A round 200 by 200 duct junction along a 600 run on the x axis, so its centre is (300, 0,
    // 0).
    RVHandle Junction() {
        return Run(Discipline::kDucting, {{0, 0, 0}, {600, 0, 0}}, "200", "200", ComponentType::kJunction,
                   SectionShape::kRound);
    }
    // A leg with the junction's 200 section; a length of -1 makes the leg reach the junction's
    // radius, as the first test shows.
    static JunctionLeg Leg(RVVector3D direction, double length = -1) {
        JunctionLeg leg;
        leg.Direction = direction;
        leg.Width = "200";
        leg.Height = "200";
        leg.Length = length;
        return leg;
    }
};

TEST_F(FittingDrawingTest, AJunctionsLegsLeaveItsCentreAndAreItsConnectionPoints) {
    const RVHandle junction = Junction();
    {
        RVMEPJunctionObj wrapper(junction);
        // The radius is half of the 600 run, and the centre is the run's midpoint.
        EXPECT_EQ(wrapper.GetRadius(), 300);
        EXPECT_EQ(wrapper.GetCentre(), (RVPoint3D{300, 0, 0}));
        // The writing wrapper goes out of scope before a fresh one reads the legs back.
        wrapper.WriteLegs({Leg({0, 1, 0}), Leg({0, -1, 0}, 150)});
    }
    RVMEPJunctionObj wrapper(junction);
    ASSERT_EQ(wrapper.Legs().size(), 2u);
    // The leg of length -1 ends 300 (the radius) away along its direction; the other ends at its
    // own 150.
    EXPECT_EQ(wrapper.LegEnd(wrapper.Legs()[0]), (RVPoint3D{300, 300, 0}));
    EXPECT_EQ(wrapper.LegEnd(wrapper.Legs()[1]), (RVPoint3D{300, -150, 0}));
    wrapper.CollectConnectionPoints();
    std::vector<RVPoint3D> points;
    wrapper.GetConnectionPoints(points);
    // Connection points list the run's two ends first, then each leg end in order.
    EXPECT_EQ(points, (std::vector<RVPoint3D>{{0, 0, 0}, {600, 0, 0}, {300, 300, 0}, {300, -150, 0}}));
    {
        StandIn::HostCall call(engine.Parametrics());
        sdk.ResetObject(junction);
    }
    // The run and each leg have a body; the leg of its own length is shorter.
    const double area = std::numbers::pi * (100.0 * 100 - 99 * 99);
    EXPECT_NEAR(Volume(junction), area * (600 + 300 + 150), 1e-3);
}

TEST_F(FittingDrawingTest, LegsAreWrittenInTheCallersUndoStepAndIncompleteLegsStopTheReading) {
    const RVHandle junction = Junction();
    {
        // The leg write joins this open step, so undoing the last step removes the leg again.
        const UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "Legs");
        RVMEPJunctionObj(junction).WriteLegs({Leg({0, 1, 0})});
    }
    EXPECT_EQ(RVMEPJunctionObj(junction).Legs().size(), 1u);
    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_TRUE(RVMEPJunctionObj(junction).Legs().empty()) << "undoing the edit takes the leg back";

    // A second leg without its flow ends the reading after the first.
    RVFC::Tools::RVDataSerializerSimple chunk(junction, 0x4E4B4A55);
    for (uint32_t i = 0; i < 2; ++i) {
        chunk.WriteReal(1, -1, i, 0);
        chunk.WriteReal(2, -1, i, 1);
        chunk.WriteReal(3, -1, i, 0);
        chunk.WriteText(4, -1, i, "200");
        chunk.WriteText(5, -1, i, "200");
    }
    chunk.WriteReal(6, -1, 0, 5);
    ASSERT_TRUE(chunk.Save(false));
    const RVMEPJunctionObj read(junction);
    ASSERT_EQ(read.Legs().size(), 1u);
    EXPECT_EQ(read.Legs()[0].Flow, 5);
    EXPECT_EQ(read.Legs()[0].Shape, -1) << "absent items keep their defaults";
    EXPECT_EQ(read.Legs()[0].Length, -1);
}

TEST_F(FittingDrawingTest, FittingWrappersBuiltDirectlyKnowTheConnectionPointsTheFactoryFinds) {
    const RVHandle junction = Junction();
    RVMEPJunctionObj(junction).WriteLegs({Leg({0, 1, 0})});
    const RVHandle transition = Run(Discipline::kDucting, {{0, 1000, 0}, {150, 1000, 0}}, "300", "200",
                                    ComponentType::kTransition, SectionShape::kRound);
    // Collects a wrapper's connection points into a vector.
    auto points = [](const RVMEPComponentObj& wrapper) {
        std::vector<RVPoint3D> out;
        wrapper.GetConnectionPoints(out);
        return out;
    };
    // Builds the wrapper through CreateMEPComponentObj, with discipline and type passed by
    // reference, to compare against a wrapper built directly.
    auto viaFactory = [&](RVHandle object) {
        Discipline discipline = Discipline::kNone;
        ComponentType type = ComponentType::kUnknown;
        return points(*CreateMEPComponentObj(object, discipline, type));
    };
    // Built directly, the junction wrapper already knows both run ends and the leg end without
    // CollectConnectionPoints being called.
    EXPECT_EQ(points(RVMEPJunctionObj(junction)), (std::vector<RVPoint3D>{{0, 0, 0}, {600, 0, 0}, {300, 300, 0}}));
    EXPECT_EQ(points(RVMEPJunctionObj(junction)), viaFactory(junction));
    EXPECT_EQ(points(RVMEPTransitionObj(transition)).size(), 2u);
    EXPECT_EQ(points(RVMEPTransitionObj(transition)), viaFactory(transition));
}

TEST_F(FittingDrawingTest, ATransitionsTaperFollowsItsWidthsAndItsBodyIsTheLoft) {
    // The transition is built, given an end width of 200 and end shape 0, and reset, all inside
    // one HostCall.
    const RVHandle transition = [&] {
        StandIn::HostCall call(engine.Parametrics());
        const RVHandle made = Run(Discipline::kDucting, {{0, 0, 0}, {150, 0, 0}}, "300", "200",
                                  ComponentType::kTransition, SectionShape::kRound);
        EXPECT_TRUE(RVParametricObj(made).Set(ComponentParam::kEndWidth, "200"));
        EXPECT_TRUE(RVParametricObj(made).Set(SharedParam::kEndShape, "0"));
        sdk.ResetObject(made);
        return made;
    }();
    // Half the width change, (300 - 200) / 2 = 50, over the length 150 gives atan(50/150), about
    // 18.43 degrees; with zero length, the angle is 0.
    EXPECT_NEAR(RVParametricObj(transition).Get(ComponentParam::kTaperAngle),
                std::atan(50.0 / 150) * 180 / std::numbers::pi, 1e-9);
    EXPECT_NEAR(TaperAngleDegrees(300, 200, 150), 18.43, 0.005);
    EXPECT_EQ(TaperAngleDegrees(300, 200, 0), 0) << "coincident vertices";
    const auto lofts = Members(transition, RVObjectType::kSolid);
    ASSERT_EQ(lofts.size(), 1u);
    EXPECT_TRUE(Solid(lofts[0]).IsValidClosedSolid());
    // A frustum from radius 150 to 100 over 150.
    const double frustum = std::numbers::pi * 150 / 3 * (150.0 * 150 + 150 * 100 + 100 * 100);
    EXPECT_NEAR(Solid(lofts[0]).Volume(), frustum, frustum * 1e-6);
}

TEST(TransitionEndShapeTest, AnUnsetEndShapeIsTheStartsAndAnyOtherIsKept) {
    const struct {
        int32_t start;
        int32_t end;
        int32_t shape;
    } cases[] = {
        {SectionShape::kRound, SectionShape::kUnset, SectionShape::kRound},
        {SectionShape::kRectangular, SectionShape::kUnset, SectionShape::kRectangular},
        {SectionShape::kRectangular, SectionShape::kOval, SectionShape::kOval},
        {SectionShape::kOval, SectionShape::kRound, SectionShape::kRound},
    };
    // An unset end takes the start's shape; an end that is set is kept even when it differs from
    // the start.
    for (const auto& c : cases) EXPECT_EQ(TransitionEndShape(c.start, c.end), c.shape) << c.start << " " << c.end;
}

// The factory leaves the end shape unset when the tool gives none: the body,
// the insulation and the lining all end in the start's shape.
TEST_F(FittingDrawingTest, ATransitionWithItsEndShapeUnsetDrawsItsLayersInTheStartsShape) {
    // Insulation and lining records are registered with empty range lists so that their IDs can be
    // set on the transition.
    InsulationRecord wool;
    wool.Name = "Wool";
    LiningRecord felt;
    felt.Name = "Felt";
    InsulationRangeList none;
    ASSERT_TRUE(AddInsulation(Discipline::kDucting, wool, none));
    ASSERT_TRUE(AddLining(Discipline::kDucting, felt, none));
    StandIn::HostCall call(engine.Parametrics());
    const RVHandle transition = Run(Discipline::kDucting, {{0, 0, 0}, {150, 0, 0}}, "300", "300",
                                    ComponentType::kTransition, SectionShape::kRound);
    RVParametricObj parametric(transition);
    // This confirms that the factory left the end shape unset before the end width and the layers
    // are set.
    ASSERT_EQ(parametric.Get(SharedParam::kEndShape), TXString::FromInteger(SectionShape::kUnset));
    EXPECT_TRUE(parametric.Set(ComponentParam::kEndWidth, "200"));
    EXPECT_TRUE(parametric.Set(SharedParam::kInsulationID, wool.ID));
    EXPECT_TRUE(parametric.Set(SharedParam::kInsulationThickness, 30));
    EXPECT_TRUE(parametric.Set(SharedParam::kLiningID, felt.ID));
    EXPECT_TRUE(parametric.Set(SharedParam::kLiningThickness, 10));
    sdk.ResetObject(transition);
    // The parametric queue is drained before the layer members are counted.
    engine.Parametrics().Drain();
    const std::vector<RVHandle> layers = Members(transition, RVObjectType::kParametric);
    ASSERT_EQ(layers.size(), 2u) << "an insulation and a lining";
    for (const RVHandle layer : layers) {
        SCOPED_TRACE(RVParametricObj(layer).Get(LayerObjectParam::kStrMaterial).str());
        EXPECT_EQ(RVParametricObj(layer).Get(SharedParam::kEndShape), TXString::FromInteger(SectionShape::kRound));
        const auto lofts = Members(layer, RVObjectType::kSolid);
        ASSERT_EQ(lofts.size(), 1u);
        EXPECT_GT(Solid(lofts[0]).Volume(), 0);
    }
}

TEST_F(FittingDrawingTest, FlexibleOutlinesStandAtTheSpacingAlongThePath) {
    // 1000 over a spacing of 50 gives 20 outlines and a spacing of 0 gives 50, while a tiny
    // spacing is capped at 10001.
    EXPECT_EQ(FlexibleOutlineParameters(50, 1000).size(), 20u) << "twenty steps added up pass 1";
    EXPECT_EQ(FlexibleOutlineParameters(0, 1000).size(), 50u);
    EXPECT_LE(FlexibleOutlineParameters(1e-300, 1000).size(), 10001u) << "the finest spacing is bounded";

    StandIn::HostCall call(engine.Parametrics());
    const RVHandle hose = Run(Discipline::kDucting, {{0, 0, 0}, {1000, 0, 0}}, "200", "200", ComponentType::kFlexible,
                              SectionShape::kRound);
    EXPECT_TRUE(RVParametricObj(hose).Set(ComponentParam::kLoftSurface, true));
    // Outlines every 50 with depth -25 along a 1000 hose must still loft into one closed solid
    // whose top reaches z 100, the radius of the 200 section.
    EXPECT_TRUE(RVParametricObj(hose).Set(ComponentParam::kSegmentDistance, 50));
    EXPECT_TRUE(RVParametricObj(hose).Set(ComponentParam::kSegmentDepth, -25));
    sdk.ResetObject(hose);
    engine.Parametrics().Drain();
    const auto lofts = Members(hose, RVObjectType::kSolid);
    ASSERT_EQ(lofts.size(), 1u);
    EXPECT_TRUE(Solid(lofts[0]).IsValidClosedSolid());
    RVBox3D box;
    ASSERT_TRUE(sdk.GetObjectBounds3D(hose, box));
    EXPECT_NEAR(box.max.z, 100, 1) << "the widest outlines keep the section's size";
}

}  // namespace
