#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "ModuleFixture.h"
#include "RecordFormats.h"
#include "core/geometry/ParametricContents.h"
#include "core/host/UndoScope.h"
#include "sdk/SDKUndo.h"

using namespace Norvaskel;

namespace {

class ParametricContentsTest : public ModuleFixture {
protected:
    ParametricContentsTest() { StandIn::DefineParametricFormat(doc(), "NK_DuctComponent", "Duct"); }

    RVHandle Run() {
        return sdk.CreateParametricOnPath("NK_DuctComponent", sdk.CreatePolygon3D({{{0, 0, 0}, {1000, 0, 0}}, false}),
                                          sdk.CreateRectangle({1, -1, -1, 1}));
    }
    std::vector<int16_t> MemberTypes(RVHandle container) {
        std::vector<int16_t> types;
        for (RVHandle m = sdk.GetFirstMemberObject(container); m; m = sdk.GetNextObject(m))
            types.push_back(sdk.GetObjectTypeCode(m));
        return types;
    }
    size_t AliveFrom(size_t slot) {
        size_t alive = 0;
        for (auto id = static_cast<StandIn::ObjectId>(slot); id < doc().SlotCount(); ++id) alive += doc().Alive(id);
        return alive;
    }

    HostSDK& sdk = engine.SDK();
};

TEST_F(ParametricContentsTest, DeletingContentsKeepsThePathAndSkippedKinds) {
    const RVHandle object = Run();
    const StandIn::ObjectId id = engine.Resolve(object);
    doc().Create(RVObjectType::kNone, id);
    doc().Create(RVObjectType::kHostInternal, id);
    sdk.AddObjectToContainer(sdk.CreateLine2D({0, 0}, {1, 0}), object);
    sdk.AddObjectToContainer(sdk.CreateEmptyGroup(), object);

    DeleteParametricContents(object, false, false);
    EXPECT_EQ(MemberTypes(object),
              (std::vector<int16_t>{RVObjectType::kGroup, RVObjectType::kNone, RVObjectType::kHostInternal}));
    EXPECT_NE(sdk.GetParametricPath(object), nullptr);
    EXPECT_NE(sdk.GetParametricProfileGroup(object), nullptr) << "the first attached object stays";

    DeleteParametricContents(object, true, false);
    EXPECT_EQ(sdk.GetParametricPath(object), nullptr);
    DeleteParametricContents(sdk.CreateEmptyGroup(), true, true);  // not parametric: nothing
}

TEST_F(ParametricContentsTest, SweptPiecesAreGroupedInOrderAndNoTemporaryCurveStays) {
    const RVHandle object = Run();
    // A path of a straight piece and a quarter circle.
    const RVHandle path = sdk.CreateNurbsCurve({-1000, 0, 0}, kNurbsControlVertex, 1);
    sdk.AddNurbsVertex(path, {0, 0, 0}, kNurbsControlVertex);
    const RVHandle arc = sdk.CreateNurbsCurve({0, 0, 0}, kNurbsControlVertex, 2);
    sdk.AddNurbsVertex(arc, {500, 0, 0}, kNurbsControlVertex);
    sdk.AddNurbsVertex(arc, {500, 500, 0}, kNurbsControlVertex);
    sdk.SetNurbsWeight(arc, 0, 1, 1 / std::sqrt(2.0));
    // Two pieces in one curve, as a fitting's centre line has them.
    StandIn::ObjectData& both = *doc().Edit(engine.Resolve(path));
    both.As<StandIn::CurveData>()->curve.pieces.push_back(
        doc().Get(engine.Resolve(arc))->As<StandIn::CurveData>()->curve.pieces[0]);
    both.As<StandIn::CurveData>()->degrees.push_back(2);
    sdk.DeleteObject(arc, 0);
    const RVHandle profile = sdk.CreateOval({100, -100, -100, 100});

    const size_t before = doc().SlotCount();
    const RVHandle group = GroupHostOperationResult(object, path, profile);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(sdk.GetParentObject(group), object);
    EXPECT_EQ(MemberTypes(group), (std::vector<int16_t>{RVObjectType::kSweep, RVObjectType::kSweep}));
    EXPECT_EQ(AliveFrom(before), 3u) << "the group and its two bodies";
    EXPECT_EQ(sdk.GetObjectTypeCode(path), RVObjectType::kCurve) << "a curve path is the caller's";
    EXPECT_EQ(sdk.GetObjectTypeCode(profile), RVObjectType::kOval);

    const RVHandle straight = sdk.GetFirstMemberObject(group);
    const RVHandle bend = sdk.GetNextObject(straight);
    RVBox3D box;
    sdk.GetObjectBounds3D(straight, box);
    EXPECT_NEAR(box.min.x, -1000, 1e-6);
    EXPECT_NEAR(engine.Solids().Of(doc(), engine.Resolve(bend)).Volume(),
                std::numbers::pi * 1e4 * (std::numbers::pi / 2 * 500), 1e3);
}

TEST_F(ParametricContentsTest, APolygonPathIsSweptThroughATemporaryCurveThatGoes) {
    const RVHandle object = Run();
    const RVHandle path = sdk.CreatePolygon3D({{{0, 0, 0}, {1000, 0, 0}}, false});
    const RVHandle profile = sdk.CreateRectangle({50, -100, -50, 100});
    const size_t before = doc().SlotCount();
    const RVHandle group = GroupHostOperationResult(object, path, profile);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(AliveFrom(before), 2u) << "the group and one body, no curve";
    EXPECT_EQ(sdk.GetObjectTypeCode(path), RVObjectType::kPolygon3D);
    const RVHandle body = sdk.GetFirstMemberObject(group);
    EXPECT_NEAR(engine.Solids().Of(doc(), engine.Resolve(body)).Volume(), 2.0e7, 1e-3);
    EXPECT_EQ(engine.Journal().Regenerations().back(), engine.Resolve(group));

    EXPECT_EQ(GroupHostOperationResult(object, nullptr, profile), nullptr);
    EXPECT_EQ(GroupHostOperationResult(object, path, nullptr), nullptr);
    EXPECT_EQ(GroupHostOperationResult(object, sdk.CreateEmptyGroup(), profile), nullptr);
}

TEST_F(ParametricContentsTest, UndoingTheStepRemovesTheSweptGroup) {
    const RVHandle object = Run();
    const RVHandle path = sdk.CreatePolygon3D({{{0, 0, 0}, {1000, 0, 0}}, false});
    const RVHandle profile = sdk.CreateRectangle({50, -100, -50, 100});
    const std::string before = doc().Dump();
    RVHandle group = nullptr;
    {
        UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "Sweep");
        step.SetCommit(true);
        step.RecordBeforeModify(path);  // the sweep clears a property of a path that is no curve
        group = GroupHostOperationResult(object, path, profile);
        step.RecordNewObject(group);
    }
    ASSERT_NE(group, nullptr);
    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_EQ(sdk.GetObjectTypeCode(group), 0);
    EXPECT_EQ(doc().Dump(), before);
}

TEST_F(ParametricContentsTest, GatheringContentsSkipsTheHostsOwnKinds) {
    const RVHandle object = Run();
    std::vector<RVHandle> members;
    EXPECT_FALSE(CollectParametricGroupMembers(nullptr, members));
    const size_t drawn = MemberTypes(object).size();
    doc().Create(RVObjectType::kNone, engine.Resolve(object));
    doc().Create(RVObjectType::kHostInternal, engine.Resolve(object));
    const RVHandle line = sdk.CreateLine2D({0, 0}, {1, 0});
    sdk.AddObjectToContainer(line, object);
    members.push_back(nullptr);  // what the caller had stays first
    ASSERT_TRUE(CollectParametricGroupMembers(object, members));
    EXPECT_EQ(members.size(), 1 + drawn + 1);
    EXPECT_EQ(members.front(), nullptr);
    EXPECT_EQ(members.back(), line);
}

TEST_F(ParametricContentsTest, ObjectPointsStopAtTheFirstMissingControlPoint) {
    const RVHandle object = Run();
    EXPECT_TRUE(CollectObjectPoints(object).empty());
    ASSERT_TRUE(sdk.CreateControlPoints(object, 2));
    ASSERT_TRUE(sdk.SetControlPoint(object, 1, {5, 6, 7}, false, false, 1));
    EXPECT_EQ(CollectObjectPoints(object), (std::vector<RVPoint3D>{{0, 0, 0}, {5, 6, 7}}));
    EXPECT_TRUE(CollectObjectPoints(sdk.CreateLine2D({0, 0}, {1, 0})).empty());
}

TEST_F(ParametricContentsTest, APathEndLocusIsMarkedForTheHost) {
    const RVHandle locus = CreateLocusAt({1, 2, 3}, 1);
    ASSERT_NE(locus, nullptr);
    EXPECT_EQ(sdk.GetObjectTypeCode(locus), RVObjectType::kLocus3D);
    int32_t end = 0;
    int32_t flag = 0;
    ASSERT_TRUE(sdk.GetObjectPropertyByCode(locus, RVPropertyCode::kLocusPathEnd, end));
    ASSERT_TRUE(sdk.GetObjectPropertyByCode(locus, RVPropertyCode::kLocusPathEndFlag, flag));
    EXPECT_EQ(end, 1);
    EXPECT_EQ(flag, 1);
}

}  // namespace
