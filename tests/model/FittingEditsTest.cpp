#include <gtest/gtest.h>

#include <cmath>

#include "ComponentDrawingFixture.h"
#include "DocumentChecks.h"
#include "core/records/ComponentCodes.h"
#include "core/records/SharedParams.h"
#include "model/components/ComponentParams.h"
#include "model/components/RVMEPElbowObj.h"
#include "model/components/RVMEPJunctionObj.h"
#include "model/components/RVMEPTransitionObj.h"
#include "rvfc/RVParametricObj.h"
#include "ui/dialogs/CRealDialog.h"

using namespace Norvaskel;
using RVFC::RVObjects::RVMEPElbowObj;
using RVFC::RVObjects::RVMEPJunctionObj;
using RVFC::RVObjects::RVMEPTransitionObj;

namespace {

// Radius, taper angle and length edits of fittings with runs joined to
// them, each run a duct segment group of steel.
class FittingEditsTest : public ComponentDrawingFixture {
protected:
    std::vector<MaterialRecord> Catalogue() {
        const RVFC::RVCOMPtr<RerureVidez::Objects::IMEPMaterialSupport> support(
            RerureVidez::Objects::IMEPMaterialSupport::kID);
        return support->GetMaterialsCopy(ToCode(Discipline::kDucting));
    }
    RVHandle Group(std::vector<RVPoint3D> points) {
        return Run(Discipline::kDucting, std::move(points), "200", "200", ComponentType::kSegmentGroup);
    }
    RVHandle Fitting(std::vector<RVPoint3D> points, ComponentType type, const char* width = "200") {
        return Run(Discipline::kDucting, std::move(points), width, "200", type);
    }
    std::vector<RVPoint3D> World(RVHandle object) {
        RVPolygon3D path;
        RVMEPElbowObj(object).GetPath3D(path, true);
        return path.vertices;
    }
    static void ExpectNear(const RVPoint3D& a, const RVPoint3D& b) {
        EXPECT_NEAR(a.x, b.x, 1e-6);
        EXPECT_NEAR(a.y, b.y, 1e-6);
        EXPECT_NEAR(a.z, b.z, 1e-6);
    }
    // Asks as the Object Info pane does, in the number dialog.
    const RVFC::RVUI::DialogNumberQuestion numberDialog{};
    // Runs the edit as one command step, as the Object Info pane does.
    template <class Edit>
    bool InStep(Edit edit) {
        StandIn::HostCall call(engine.Parametrics());
        const UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "MEP Component Properties");
        return edit();
    }
};

TEST_F(FittingEditsTest, AnElbowsRadiusMovesItsLegEndsAndTheRunsJoinedThereInOneUndoStep) {
    const RVHandle before = Group({{-1000, 0, 0}, {-500, 0, 0}, {0, 0, 0}});  // three vertices, joined at its end
    const RVHandle elbow = Fitting({{0, 0, 0}, {300, 0, 0}, {300, 300, 0}}, ComponentType::kElbow);
    const RVHandle after = Group({{300, 300, 0}, {300, 1300, 0}});
    const auto materials = Catalogue();
    const std::string original = doc().Dump();

    ASSERT_TRUE(InStep([&] { return RVMEPElbowObj(elbow, materials).SetRadius(400, numberDialog); }));
    const auto e = World(elbow);
    ASSERT_EQ(e.size(), 3u);
    ExpectNear(e[0], {-100, 0, 0});
    ExpectNear(e[1], {300, 0, 0});
    ExpectNear(e[2], {300, 400, 0});
    const auto b = World(before);
    ASSERT_EQ(b.size(), 3u) << "the joined run keeps its inner vertex";
    ExpectNear(b[1], {-500, 0, 0});
    ExpectNear(b.back(), {-100, 0, 0});
    ExpectNear(World(after).front(), {300, 400, 0});
    EXPECT_DOUBLE_EQ(RVFC::RVObjects::RVParametricObj(elbow).Get(SharedParam::kRadius), 400);

    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_EQ(doc().Dump(), original) << "the elbow and both runs come back in one step";
}

TEST_F(FittingEditsTest, ATurnedElbowMovesItsRunsAlongItsOwnLegsInTheWorld) {
    const RVHandle before = Group({{-1000, 0, 0}, {0, 0, 0}});
    const RVHandle elbow = Fitting({{0, 0, 0}, {300, 0, 0}, {300, 300, 0}}, ComponentType::kElbow);
    const RVHandle after = Group({{300, 300, 0}, {300, 1300, 0}});
    for (RVHandle object : {before, elbow, after}) sdk.RotateObjectAboutPoint(object, {0, 0}, 90);
    const auto materials = Catalogue();

    ASSERT_TRUE(InStep([&] { return RVMEPElbowObj(elbow, materials).SetRadius(400, numberDialog); }));
    const auto e = World(elbow);
    ExpectNear(e[0], {0, -100, 0});
    ExpectNear(e[2], {-400, 300, 0});
    ExpectNear(World(before).back(), e[0]);
    ExpectNear(World(after).front(), e[2]);
}

TEST_F(FittingEditsTest, AnElbowRefusesARadiusItsNeighboursCannotFollowOrTheUserCancels) {
    Group({{-50, 0, 0}, {0, 0, 0}});  // shorter than the change
    const RVHandle elbow = Fitting({{0, 0, 0}, {300, 0, 0}, {300, 300, 0}}, ComponentType::kElbow);
    const auto materials = Catalogue();
    const std::string original = doc().Dump();
    EXPECT_FALSE(InStep([&] { return RVMEPElbowObj(elbow, materials).SetRadius(400, numberDialog); }));
    EXPECT_FALSE(InStep([&] { return RVMEPElbowObj(elbow, materials).SetRadius(300, numberDialog); })) << "unchanged";
    // Below half the outer width: the dialog asks, and with no answer cancels.
    EXPECT_FALSE(InStep([&] { return RVMEPElbowObj(elbow, materials).SetRadius(50, numberDialog); }));
    EXPECT_EQ(doc().Dump(), original);
}

TEST_F(FittingEditsTest, ARunWhosePieceVanishesIsRemovedWithTheElbowsStepOnlyWhenTheUserAgrees) {
    const RVHandle before = Group({{-100, 0, 0}, {0, 0, 0}});
    const RVHandle elbow = Fitting({{0, 0, 0}, {300, 0, 0}, {300, 300, 0}}, ComponentType::kElbow);
    const auto materials = Catalogue();
    const std::string original = doc().Dump();
    // Unanswered, the question keeps the run and the elbow as they are.
    EXPECT_FALSE(InStep([&] { return RVMEPElbowObj(elbow, materials).SetRadius(400, numberDialog); }));
    EXPECT_EQ(doc().Dump(), original);
    engine.Alerts().ScriptAnswer(1);
    ASSERT_TRUE(InStep([&] { return RVMEPElbowObj(elbow, materials).SetRadius(400, numberDialog); }));
    EXPECT_FALSE(engine.Resolve(before)) << "a run exactly as long as the change goes";
    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_EQ(doc().Dump(), original);
}

TEST_F(FittingEditsTest, AJunctionsRadiusMovesItsRunEndsAndTheRunsAtThemAndAtItsLegs) {
    const RVHandle left = Group({{-1000, 0, 0}, {0, 0, 0}});
    const RVHandle junction = Fitting({{0, 0, 0}, {600, 0, 0}}, ComponentType::kJunction);
    const RVHandle right = Group({{600, 0, 0}, {1600, 0, 0}});
    const RVHandle branch = Group({{300, 300, 0}, {300, 1300, 0}});
    JunctionLeg leg;
    leg.Direction = {0, 1, 0};
    leg.Width = "200";
    leg.Height = "200";
    {
        StandIn::HostCall call(engine.Parametrics());
        RVMEPJunctionObj(junction).WriteLegs({leg});
    }
    const auto materials = Catalogue();
    const std::string original = doc().Dump();

    ASSERT_TRUE(InStep([&] { return RVMEPJunctionObj(junction, materials).SetRadius(250, numberDialog); }));
    const auto run = World(junction);
    ExpectNear(run.front(), {50, 0, 0});
    ExpectNear(run.back(), {550, 0, 0});
    ExpectNear(World(left).back(), {50, 0, 0});
    ExpectNear(World(right).front(), {550, 0, 0});
    // The leg of no length of its own ends at the radius.
    ExpectNear(World(branch).front(), {300, 250, 0});
    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_EQ(doc().Dump(), original);
    EXPECT_FALSE(InStep([&] { return RVMEPJunctionObj(junction, materials).SetRadius(300.05, numberDialog); }))
        << "within 0.1 of the radius";
}

TEST_F(FittingEditsTest, ATransitionsTaperAngleSetsItsLengthAndItsEndRunFollows) {
    const RVHandle transition = Fitting({{0, 0, 0}, {150, 0, 0}}, ComponentType::kTransition, "300");
    EXPECT_TRUE(RVFC::RVObjects::RVParametricObj(transition).Set(ComponentParam::kEndWidth, "200"));
    const RVHandle after = Group({{150, 0, 0}, {1150, 0, 0}});
    const auto materials = Catalogue();

    ASSERT_TRUE(InStep([&] { return RVMEPTransitionObj(transition, materials).SetTaperAngle(30, numberDialog); }));
    const double length = 50 / std::tan(30 * std::acos(-1.0) / 180);
    ExpectNear(World(transition).back(), {length, 0, 0});
    ExpectNear(World(after).front(), {length, 0, 0});
    EXPECT_NEAR(RVFC::RVObjects::RVParametricObj(transition).Get(ComponentParam::kTaperAngle), 30, 1e-6);
    EXPECT_NE(RVFC::RVObjects::RVParametricObj(transition).Get(ComponentParam::kEndSize), TXString())
        << "the end size is written with the recalculation";
}

TEST_F(FittingEditsTest, ATransitionBlockedAtItsEndMovesItsStartAndEveryRunThere) {
    const RVHandle first = Group({{-1000, 0, 0}, {0, 0, 0}});
    const RVHandle transition = Fitting({{0, 0, 0}, {150, 0, 0}}, ComponentType::kTransition, "300");
    Fitting({{150, 0, 0}, {450, 0, 0}, {450, 300, 0}}, ComponentType::kElbow);  // a fitting cannot follow
    const auto materials = Catalogue();
    ASSERT_TRUE(InStep([&] { return RVMEPTransitionObj(transition, materials).SetLength(250, numberDialog); }));
    ExpectNear(World(transition).front(), {-100, 0, 0});
    ExpectNear(World(transition).back(), {150, 0, 0});
    ExpectNear(World(first).back(), {-100, 0, 0});
}

TEST_F(FittingEditsTest, AComposedEndSizeAndTheEndSizesWrittenOnlyWhereTheObjectHasThem) {
    const RVHandle transition = Fitting({{0, 0, 0}, {150, 0, 0}}, ComponentType::kTransition, "300");
    EXPECT_TRUE(SetTransitionEndSize(transition, "200", "100"));
    const RVFC::RVObjects::RVParametricObj object(transition);
    EXPECT_EQ(object.Get(ComponentParam::kEndWidth), TXString("200"));
    EXPECT_EQ(object.Get(ComponentParam::kEndHeight), TXString("100"));
    EXPECT_NE(RVMEPTransitionObj(transition).Properties().EndSize.str().find("200"), std::string::npos);
    EXPECT_TRUE(SetTransitionEndSize(nullptr, "1", "1"));  // nothing to write
}

}  // namespace
