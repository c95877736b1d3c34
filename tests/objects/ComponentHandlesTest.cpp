#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "ComponentDrawingFixture.h"
#include "core/records/ComponentCodes.h"
#include "core/records/SharedParams.h"
#include "model/components/ComponentParams.h"
#include "model/components/RVMEPJunctionObj.h"
#include "model/components/RVMEPTransitionObj.h"
#include "rvfc/RVParametricObj.h"

using namespace Norvaskel;
using RVFC::RVObjects::RVMEPJunctionObj;
using RVFC::RVObjects::RVMEPTransitionObj;
using RVFC::RVObjects::RVParametricObj;

namespace {

::testing::AssertionResult Near(const RVPoint3D& a, const RVPoint3D& b, double tolerance = 1e-6) {
    if (std::hypot(a.x - b.x, a.y - b.y, a.z - b.z) < tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") is not (" << b.x << ", "
                                         << b.y << ", " << b.z << ")";
}

class ComponentHandlesTest : public ComponentDrawingFixture {
protected:
    RVHandle Elbow(const RVPoint3D& end = {300, 300, 0}) {
        return Run(Discipline::kDucting, {{0, 0, 0}, {300, 0, 0}, end}, "200", "200", ComponentType::kElbow);
    }
    RVHandle Junction() {
        return Run(Discipline::kDucting, {{0, 0, 0}, {600, 0, 0}}, "200", "200", ComponentType::kJunction);
    }
    RVPoint3D ControlPoint(RVHandle object, int32_t index) {
        RVPoint3D point{-1e9, -1e9, -1e9};
        EXPECT_TRUE(sdk.GetControlPoint(object, index, point)) << index;
        return point;
    }
    RVPolygon3D PathOf(RVHandle object) {
        RVPolygon3D path;
        RVMEPTransitionObj(object).GetPath3D(path, false);
        return path;
    }
    std::vector<JunctionLeg> Legs(RVHandle object) {
        std::vector<JunctionLeg> legs;
        (void)RVMEPJunctionObj(object).ReadLegs(legs);
        return legs;
    }
    StandIn::ObjectId Id(RVHandle object) { return engine.Resolve(object); }
    // Undoes the last step, which must carry that name, and checks that the
    // document is back as it was.
    void UndoStep(const char* name, const std::string& before) {
        ASSERT_FALSE(engine.Undo().History().empty());
        EXPECT_EQ(engine.Undo().History().back().name, name);
        ASSERT_TRUE(engine.Undo().UndoLast());
        EXPECT_TRUE(doc().Dump() == before) << "undo left the document changed";
    }
};

TEST_F(ComponentHandlesTest, ARightAngleElbowHasItsCornerHandleAndBothLegHandles) {
    const RVHandle elbow = Elbow();
    EXPECT_TRUE(Near(ControlPoint(elbow, 2), {300, 0, 0}));
    EXPECT_TRUE(Near(ControlPoint(elbow, 0), {600, 0, 0}));
    EXPECT_TRUE(Near(ControlPoint(elbow, 1), {300, -300, 0}));
    const auto rotate = engine.Handles().Hover(Id(elbow), 2);
    ASSERT_TRUE(rotate);
    EXPECT_EQ(rotate->cursor, "Norvaskel/Images/Controlpoints/Rotate.png");
    EXPECT_EQ(rotate->hotSpot.x, 13);
    EXPECT_EQ(rotate->hotSpot.y, 10);
    EXPECT_EQ(rotate->helpText, TXString::LoadLocalized("MEPSettings", "RotateLeg"));
    EXPECT_EQ(rotate->mode, 1);
    const auto add = engine.Handles().Hover(Id(elbow), 0);
    ASSERT_TRUE(add);
    EXPECT_EQ(add->cursor, "Norvaskel/Images/Controlpoints/ControlPoint_PlusSign.png");
    EXPECT_EQ(add->helpText, TXString::LoadLocalized("MEPSettings", "AddLeg"));
}

TEST_F(ComponentHandlesTest, PressingControlPointZeroOfARightAngleElbowMakesATeeUndoneInOneStep) {
    const RVHandle elbow = Elbow();
    const std::string before = doc().Dump();
    EXPECT_FALSE(engine.Handles().Press(Id(elbow), 0));

    EXPECT_EQ(RVParametricObj(elbow).Get(SharedParam::kComponentType), "6");
    const RVPolygon3D run = PathOf(elbow);
    ASSERT_EQ(run.vertices.size(), 2u);
    EXPECT_TRUE(Near(run.vertices[0], {0, 0, 0}));
    EXPECT_TRUE(Near(run.vertices[1], {600, 0, 0}));
    const auto legs = Legs(elbow);
    ASSERT_EQ(legs.size(), 1u);
    EXPECT_TRUE(Near(legs[0].Direction, {0, 1, 0}));
    EXPECT_EQ(legs[0].Width, "200");
    EXPECT_EQ(legs[0].Length, -1);
    // The junction now stands where the elbow's legs ended.
    EXPECT_TRUE(Near(ControlPoint(elbow, 0), {300, 300, 0}));
    EXPECT_TRUE(sdk.IsObjectSelected(elbow));

    UndoStep("Convert into junction", before);
}

TEST_F(ComponentHandlesTest, PressingControlPointOneGivesACrossWithALegOnEachSide) {
    const RVHandle elbow = Elbow({300, -300, 0});
    EXPECT_FALSE(engine.Handles().Press(Id(elbow), 1));
    const auto legs = Legs(elbow);
    ASSERT_EQ(legs.size(), 2u);
    EXPECT_TRUE(Near(legs[0].Direction, {0, 1, 0}));
    EXPECT_TRUE(Near(legs[1].Direction, {0, -1, 0}));
}

TEST_F(ComponentHandlesTest, AnElbowATenthOfADegreeOffARightAngleRefusesTheLegHandles) {
    for (const double degrees : {89.9, 90.1}) {
        // The second leg leaves the corner at `degrees` to the first leg.
        const double turn = (180 - degrees) * std::numbers::pi / 180;
        const RVHandle elbow = Elbow({300 + 300 * std::cos(turn), 300 * std::sin(turn), 0});
        const std::string before = doc().Dump();
        EXPECT_FALSE(engine.Handles().Press(Id(elbow), 0)) << degrees;
        EXPECT_FALSE(engine.Handles().Press(Id(elbow), 1)) << degrees;
        EXPECT_TRUE(doc().Dump() == before) << degrees;
        EXPECT_TRUE(engine.Handles().Press(Id(elbow), 2)) << degrees;
        EXPECT_TRUE(engine.Handles().Release());
    }
}

TEST_F(ComponentHandlesTest, TurningTheSecondLegShowsTheAngleAndIsUndoneExactly) {
    const RVHandle elbow = Elbow();
    const std::string before = doc().Dump();
    ASSERT_TRUE(engine.Handles().Press(Id(elbow), 2));
    ASSERT_TRUE(engine.Handles().DragTo({300 + 1000, -1000, 0}));
    EXPECT_FALSE(engine.Handles().Preview().empty());
    // The bar beside the cursor shows the angle the turn would give.
    const StandIn::DataBar& bar = engine.Tools().GetDataBar();
    EXPECT_TRUE(bar.shown);
    ASSERT_EQ(bar.fields.size(), 1u);
    EXPECT_EQ(bar.fields[0].label, TXString("A:"));
    EXPECT_FALSE(bar.fields[0].value.IsEmpty());
    ASSERT_TRUE(engine.Handles().DragTo({300, -1000, 0}));
    ASSERT_TRUE(engine.Handles().Release());

    const RVPolygon3D path = PathOf(elbow);
    ASSERT_EQ(path.vertices.size(), 3u);
    EXPECT_TRUE(Near(path.vertices[0], {0, 0, 0}));
    EXPECT_TRUE(Near(path.vertices[1], {300, 0, 0}));
    // The second leg points at the cursor with the first leg's length.
    EXPECT_TRUE(Near(path.vertices[2], {300, -300, 0}));
    EXPECT_NEAR(RVParametricObj(elbow).Get(ComponentParam::kAngle), 90, 1e-9);

    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_TRUE(doc().Dump() == before);
}

TEST_F(ComponentHandlesTest, ATurnReleasedOnTheCornerOrBackAlongTheFirstLegChangesNothing) {
    const RVHandle elbow = Elbow();
    for (const RVPoint3D cursor : {RVPoint3D{300, 0, 0}, RVPoint3D{-500, 0, 0}}) {
        const std::string before = doc().Dump();
        ASSERT_TRUE(engine.Handles().Press(Id(elbow), 2));
        ASSERT_TRUE(engine.Handles().DragTo(cursor));
        ASSERT_TRUE(engine.Handles().Release());
        EXPECT_TRUE(Near(PathOf(elbow).vertices[2], {300, 300, 0}));
        EXPECT_TRUE(doc().Dump() == before) << cursor.x;
    }
}

TEST_F(ComponentHandlesTest, AnElbowTurnedOnARaisedLayerKeepsItsHeight) {
    sdk.SetLayerElevation(sdk.GetActiveLayer(), 1000);
    const RVHandle elbow = Elbow();
    const RVPolygon3D before = PathOf(elbow);
    ASSERT_TRUE(engine.Handles().Press(Id(elbow), 2));
    ASSERT_TRUE(engine.Handles().DragTo({300, -1000, 1000}));
    ASSERT_TRUE(engine.Handles().Release());
    const RVPolygon3D after = PathOf(elbow);
    ASSERT_EQ(after.vertices.size(), 3u);
    EXPECT_TRUE(Near(after.vertices[0], before.vertices[0]));
    EXPECT_TRUE(Near(after.vertices[1], before.vertices[1]));
    EXPECT_TRUE(Near(after.vertices[2], {300, -300, before.vertices[1].z}));
}

TEST_F(ComponentHandlesTest, AJunctionHandleTogglesTheLegInItsDirection) {
    const RVHandle junction = Junction();
    EXPECT_TRUE(Near(ControlPoint(junction, 0), {300, 300, 0}));
    EXPECT_TRUE(Near(ControlPoint(junction, 1), {300, -300, 0}));
    auto view = engine.Handles().Hover(Id(junction), 0);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->cursor, "Norvaskel/Images/Controlpoints/ControlPoint_PlusSign.png");
    EXPECT_EQ(view->helpText, TXString::LoadLocalized("MEPSettings", "AddLeg"));
    EXPECT_EQ(view->mode, 1);

    const std::string before = doc().Dump();
    EXPECT_FALSE(engine.Handles().Press(Id(junction), 0));
    auto legs = Legs(junction);
    ASSERT_EQ(legs.size(), 1u);
    EXPECT_TRUE(Near(legs[0].Direction, {0, 1, 0}));
    EXPECT_TRUE(legs[0].Width.IsEmpty());
    EXPECT_EQ(legs[0].Length, -1);
    EXPECT_EQ(engine.Undo().History().back().name, "Modify junction leg");
    // With one leg: its end and its mirror through the centre.
    EXPECT_TRUE(Near(ControlPoint(junction, 0), {300, 300, 0}));
    EXPECT_TRUE(Near(ControlPoint(junction, 1), {300, -300, 0}));
    view = engine.Handles().Hover(Id(junction), 0);
    EXPECT_EQ(view->cursor, "Norvaskel/Images/Controlpoints/ControlPoint_MinusSign.png");
    EXPECT_EQ(view->helpText, TXString::LoadLocalized("MEPSettings", "RemoveLeg"));
    EXPECT_EQ(engine.Handles().Hover(Id(junction), 1)->helpText, TXString::LoadLocalized("MEPSettings", "AddLeg"));

    EXPECT_FALSE(engine.Handles().Press(Id(junction), 0));
    EXPECT_TRUE(Legs(junction).empty());
    ASSERT_TRUE(engine.Undo().UndoLast());
    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_TRUE(doc().Dump() == before);
}

TEST_F(ComponentHandlesTest, ALegOffTheHandleDirectionByMoreThanTheHostEqualityIsAnotherLeg) {
    const RVHandle junction = Junction();
    JunctionLeg near;
    near.Direction = {0, 1, 1e-6};
    RVMEPJunctionObj(junction).WriteLegs({near});
    // The handle now stands at the stored leg's end, whose direction is that
    // leg's own.
    sdk.SetControlPoint(junction, 0, {300, 300, 0}, false, false, 0);
    EXPECT_EQ(engine.Handles().Hover(Id(junction), 0)->helpText, TXString::LoadLocalized("MEPSettings", "AddLeg"));
    EXPECT_FALSE(engine.Handles().Press(Id(junction), 0));
    EXPECT_EQ(Legs(junction).size(), 2u);
}

TEST_F(ComponentHandlesTest, NoControlPointAndPlainSegmentsGetTheNeutralAnswers) {
    const RVHandle junction = Junction();
    const auto none = engine.Handles().Hover(Id(junction), -1);
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->cursor.IsEmpty());
    EXPECT_TRUE(none->helpText.IsEmpty());
    EXPECT_EQ(none->hotSpot.x, 0);
    EXPECT_EQ(none->hotSpot.y, 0);

    const RVHandle group =
        Run(Discipline::kDucting, {{0, 2000, 0}, {3000, 2000, 0}}, "200", "200", ComponentType::kSegmentGroup);
    const auto view = engine.Handles().Hover(Id(group), 0);
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->helpText.IsEmpty());
    EXPECT_TRUE(view->cursor.IsEmpty());
    EXPECT_EQ(view->mode, 1);
    const std::string before = doc().Dump();
    EXPECT_FALSE(engine.Handles().Press(Id(group), 0));
    EXPECT_TRUE(doc().Dump() == before);
}

// A level transition from 300 to 200 over 150 along +x, with a segment group
// joined at its far end and another at its start.
class TransitionHandlesTest : public ComponentHandlesTest {
protected:
    TransitionHandlesTest() {
        transition = Run(Discipline::kDucting, {{0, 0, 0}, {150, 0, 0}}, "300", "200", ComponentType::kTransition);
        {
            StandIn::HostCall call(engine.Parametrics());
            EXPECT_TRUE(RVParametricObj(transition).Set(ComponentParam::kEndWidth, "200"));
            RVParametricObj(transition).ResetObject();
        }
        atEnd = Run(Discipline::kDucting, {{150, 0, 0}, {1150, 0, 0}}, "200", "200", ComponentType::kSegmentGroup);
        atStart = Run(Discipline::kDucting, {{-1000, 0, 0}, {0, 0, 0}}, "300", "200", ComponentType::kSegmentGroup);
    }
    RVTransformMatrix MatrixOf(RVHandle object) {
        RVTransformMatrix matrix;
        sdk.GetObjectMatrix(object, matrix);
        return matrix;
    }

    RVHandle transition = nullptr;
    RVHandle atEnd = nullptr;
    RVHandle atStart = nullptr;
};

TEST_F(TransitionHandlesTest, DraggingTheEndMovesItSidewaysWithTheRunJoinedThereInTheDragStep) {
    EXPECT_TRUE(Near(ControlPoint(transition, 0), {150, 0, 0}));
    const auto view = engine.Handles().Hover(Id(transition), 0);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->mode, 0);
    EXPECT_TRUE(view->cursor.IsEmpty());
    EXPECT_EQ(view->hotSpot.x, 16);

    const std::string before = doc().Dump();
    const RVPoint3D endBefore = MatrixOf(atEnd).GetOffset();
    const RVPoint3D startBefore = MatrixOf(atStart).GetOffset();
    ASSERT_TRUE(engine.Handles().Press(Id(transition), 0));
    // Along the run's own line the projection stays on the perpendicular.
    ASSERT_TRUE(engine.Handles().DragTo({400, 80, 0}));
    ASSERT_TRUE(engine.Handles().Release());

    EXPECT_TRUE(Near(RVMEPTransitionObj(transition).GetEndPoint(), {150, 80, 0}));
    EXPECT_TRUE(Near(ControlPoint(transition, 0), {150, 80, 0}));
    EXPECT_TRUE(Near(MatrixOf(atEnd).GetOffset(), {endBefore.x, endBefore.y + 80, endBefore.z}));
    EXPECT_TRUE(Near(MatrixOf(atStart).GetOffset(), startBefore));

    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_TRUE(doc().Dump() == before);
}

TEST_F(TransitionHandlesTest, TheEndPointAndTheEdgesOfTheEndSectionAreItsControlPoints) {
    EXPECT_TRUE(Near(ControlPoint(transition, 0), {150, 0, 0}));
    // Half the end width of 200 to the left and to the right of the run.
    EXPECT_TRUE(Near(ControlPoint(transition, 1), {150, 100, 0}));
    EXPECT_TRUE(Near(ControlPoint(transition, 2), {150, -100, 0}));
    // An end point pushed along the run comes back onto the perpendicular
    // through the path's end with the next update.
    {
        StandIn::HostCall call(engine.Parametrics());
        sdk.SetControlPoint(transition, 0, {190, 40, 0}, true, false, 0);
        RVParametricObj(transition).ResetObject();
    }
    EXPECT_TRUE(Near(ControlPoint(transition, 0), {150, 40, 0}));
    EXPECT_TRUE(Near(RVMEPTransitionObj(transition).GetEndPoint(), {150, 40, 0}));
}

TEST_F(TransitionHandlesTest, AReleaseWithoutMovingTheEndChangesNothing) {
    const std::string before = doc().Dump();
    ASSERT_TRUE(engine.Handles().Press(Id(transition), 0));
    ASSERT_TRUE(engine.Handles().DragTo({400, 0, 0}));
    ASSERT_TRUE(engine.Handles().Release());
    EXPECT_TRUE(doc().Dump() == before);
}

TEST_F(TransitionHandlesTest, AVerticalTransitionsEndFollowsTheCursorInPlan) {
    const RVHandle riser =
        Run(Discipline::kDucting, {{5000, 0, 0}, {5000, 0, 150}}, "300", "200", ComponentType::kTransition);
    ASSERT_TRUE(engine.Handles().Press(Id(riser), 0));
    ASSERT_TRUE(engine.Handles().DragTo({5040, 30, 0}));
    ASSERT_TRUE(engine.Handles().Release());
    // The end point is kept in the riser's own coordinates, which start at
    // its first vertex.
    EXPECT_TRUE(Near(RVMEPTransitionObj(riser).GetEndPoint(), {40, 30, 150}));
}

}  // namespace
