#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "DocumentChecks.h"
#include "ModuleFixture.h"
#include "core/records/ComponentCodes.h"
#include "core/records/SharedParams.h"
#include "model/placeholders/PlaceholderAssociation.h"
#include "model/placeholders/PlaceholderRuns.h"
#include "model/placeholders/RVMEPPlaceholderObj.h"
#include "objects/placeholders/CProviderSelectSimilar_MEPPlaceholder.h"
#include "objects/placeholders/DuctPlaceholder.h"
#include "objects/placeholders/MEPPlaceholder_EventSink.h"
#include "objects/placeholders/PipePlaceholder.h"
#include "rvfc/GuardedEventSinks.h"
#include "rvfc/SDKLayer.h"
#include "settings/DocumentSettingsCheck.h"
#include "settings/DuctSettings.h"

using namespace Norvaskel;
using RVFC::RVObjects::RVParametricObj;

namespace {

class PlaceholderTest : public ModuleFixture {
protected:
    RVHandle Run(std::vector<RVPoint3D> points, Discipline discipline = Discipline::kDucting) {
        const RVHandle path = sdk.CreatePolygon3D({std::move(points), false});
        return CreateMEPPlaceholderOnPath(path, discipline);
    }
    std::vector<int32_t> Listed(RVHandle object, int32_t key) { return PlaceholderAssociation(object).GetIndices(key); }
    int32_t Index(RVHandle object) { return sdk.GetObjectInternalIndex(object); }
    std::vector<RVPoint3D> World(RVHandle object) {
        RVPolygon3D path;
        RVMEPPlaceholderObj(object, true).GetPath3D(path, true);
        return path.vertices;
    }

    HostSDK& sdk = engine.SDK();
};

TEST_F(PlaceholderTest, PlaceholdersAreKnownByTheirTypeNamesAndMadeOfTypeEight) {
    const RVHandle duct = Run({{0, 0, 0}, {1000, 0, 0}});
    Discipline discipline = Discipline::kNone;
    ComponentType type = ComponentType::kUnknown;
    ASSERT_TRUE(IdentifyMEPPlaceholder(duct, discipline, type));
    EXPECT_EQ(discipline, Discipline::kDucting);
    EXPECT_EQ(type, ComponentType::kPlaceholder);
    // The definition format is known by its own name, with type 0.
    const RVHandle definition = sdk.GetParametricDefinition("NK_DuctPlaceholder", 0);
    discipline = Discipline::kNone;
    EXPECT_TRUE(IdentifyMEPPlaceholder(definition, discipline, type));
    EXPECT_EQ(discipline, Discipline::kDucting);
    EXPECT_EQ(type, ComponentType::kUnknown);
    EXPECT_FALSE(CreateMEPPlaceholderObj(sdk.CreateEmptyGroup(), discipline, type, true));
    EXPECT_EQ(GetMEPPlaceholderObjectName(Discipline::kCableCarrier), TXString("NK_CablecarrierPlaceholder"));
    EXPECT_EQ(GetPlaceholderToolName(Discipline::kCableCarrier), TXString("tz_CableCarrierPlaceholder Tool"));
    EXPECT_TRUE(GetPlaceholderToolName(static_cast<Discipline>(4)).IsEmpty());
    EXPECT_EQ(CreateMEPPlaceholderOnPath(nullptr, Discipline::kDucting), nullptr);

    const RVHandle pipe = Run({{0, 0, 0}, {1000, 0, 0}}, Discipline::kPiping);
    const RVHandle tray = Run({{0, 0, 0}, {1000, 0, 0}}, Discipline::kCableCarrier);
    EXPECT_EQ(CollectMEPPlaceholderHandles(Discipline::kNone), (std::vector<RVHandle>{duct, pipe, tray}));
    EXPECT_EQ(CollectMEPPlaceholderHandles(Discipline::kPiping), (std::vector<RVHandle>{pipe}));
}

TEST_F(PlaceholderTest, ANewPlaceholderStartsFromItsDeclaredDefaults) {
    const RVParametricObj duct(Run({{0, 0, 0}, {1000, 0, 0}}));
    EXPECT_EQ(duct.Get(SharedParam::kDisplay), TXString("1"));
    EXPECT_FALSE(duct.Get(SharedParam::kShowDirection));
    EXPECT_FALSE(duct.Get(SharedParam::kDirectionIsReversed));
    EXPECT_EQ(duct.Get(SharedParam::kUID), -1);
    EXPECT_EQ(duct.Get(SharedParam::kInsulationID), -1);
    EXPECT_EQ(duct.Get(SharedParam::kLiningID), -1);
    EXPECT_EQ(duct.Get(SharedParam::kVersion), TXString("2023.04.01"));
}

TEST_F(PlaceholderTest, TheUpdateWritesLengthSlopeAndSizeAndRefusesADegenerateRun) {
    VerifyDocumentSettings();
    DuctSettings settings;
    settings.RectDuctSizePrefix = "";
    settings.RectDuctSizeSeparator = "x";
    settings.RectDuctSizeSuffix = "";
    settings.Save();
    const RVHandle duct = Run({{0, 0, 0}, {1000, 0, 10}});
    SectionSize section;
    section.Shape = SectionShape::kRectangular;
    section.Width.Nominal = "400";
    section.Height.Nominal = "200";
    EXPECT_TRUE(SetPlaceholderSection(duct, "Steel", section));
    RVMEPPlaceholderObj full(duct, false);
    EXPECT_EQ(full.Update(true), 0);
    RVParametricObj object(duct);
    EXPECT_NEAR(object.Get(SharedParam::kLength), std::hypot(1000.0, 10.0), 1e-9);
    EXPECT_NEAR(object.Get(SharedParam::kSlope), 10 / std::hypot(1000.0, 10.0), 1e-12);
    EXPECT_EQ(object.Get(SharedParam::kSize), TXString("400x200"));
    TXString material, width, height;
    int32_t shape = -1;
    GetPlaceholderSection(duct, material, shape, width, height);
    EXPECT_EQ(material, TXString("Steel"));
    EXPECT_EQ(shape, SectionShape::kRectangular);
    EXPECT_EQ(width, TXString("400"));

    const RVHandle point = Run({{0, 0, 0}, {0.05, 0, 0}});
    EXPECT_EQ(RVMEPPlaceholderObj(point, false).Update(true), -2);
}

TEST_F(PlaceholderTest, ControlPointsTwoAndThreeLieBeyondTheEnds) {
    const auto points = PlaceholderControlPoints({{{0, 0, 0}, {1000, 0, 0}}, false}, 1.0);
    ASSERT_EQ(points.size(), 4u);
    EXPECT_EQ(points[2], (RVPoint3D{-25, 0, 0}));
    EXPECT_EQ(points[3], (RVPoint3D{1025, 0, 0}));
    EXPECT_TRUE(PlaceholderControlPoints({{{0, 0, 0}}, false}, 1.0).empty());
}

TEST_F(PlaceholderTest, TouchesAreRecordedOnBothSidesUnderTheirKeys) {
    // A's end on B's start; D's end on the middle of the two-vertex C.
    const RVHandle a = Run({{0, 0, 0}, {1000, 0, 0}});
    const RVHandle b = Run({{1000, 0, 0}, {1000, 1000, 0}});
    const RVHandle c = Run({{5000, -500, 0}, {5000, 500, 0}});
    const RVHandle d = Run({{4000, 0, 0}, {5000, 0, 0}});
    const RVHandle bent = Run({{8000, -500, 0}, {8000, 500, 0}, {9000, 500, 0}});
    const RVHandle e = Run({{7000, 0, 0}, {8000, 0, 0}});
    for (RVHandle p : {a, d, e}) RVMEPPlaceholderObj(p, true).UpdateAssociations();
    EXPECT_EQ(Listed(a, 1), (std::vector<int32_t>{Index(b)}));
    EXPECT_EQ(Listed(b, 0), (std::vector<int32_t>{Index(a)}));
    EXPECT_EQ(Listed(d, 1), (std::vector<int32_t>{Index(c)}));
    EXPECT_EQ(Listed(c, 2), (std::vector<int32_t>{Index(d)}));
    // A run of three vertices is never touched on its run.
    EXPECT_TRUE(Listed(e, 1).empty());
    EXPECT_TRUE(Listed(bent, 2).empty());

    // A candidate touching with both ends gives one record, own start first.
    const RVHandle loopA = Run({{0, 5000, 0}, {1000, 5000, 0}});
    const RVHandle loopB = Run({{1000, 5000, 0}, {0, 5000, 0}});
    const auto found = RVMEPPlaceholderObj(loopA, true).FindConnectedPlaceholders();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0], (PlaceholderConnection{loopB, 0, 1}));
}

TEST_F(PlaceholderTest, DetachingRemovesTheObjectFromEveryNeighbourAndSurvivesSaving) {
    const RVHandle a = Run({{0, 0, 0}, {1000, 0, 0}});
    const RVHandle b = Run({{1000, 0, 0}, {2000, 0, 0}});
    const RVHandle c = Run({{2000, 0, 0}, {3000, 0, 0}});
    RVMEPPlaceholderObj(b, true).UpdateAssociations();
    EXPECT_EQ(Listed(a, 1), (std::vector<int32_t>{Index(b)}));
    EXPECT_EQ(Listed(c, 0), (std::vector<int32_t>{Index(b)}));
    const int32_t ia = Index(a), ib = Index(b);
    ASSERT_TRUE(SaveAndReopen(engine));
    const RVHandle b2 = sdk.GetObjectByInternalIndex(ib);
    EXPECT_EQ(Listed(b2, 0), (std::vector<int32_t>{ia}));
    DetachPlaceholderAssociations(b2);
    EXPECT_TRUE(Listed(sdk.GetObjectByInternalIndex(ia), 1).empty());
    for (int32_t key = 0; key < 3; ++key) EXPECT_TRUE(Listed(b2, key).empty());
}

TEST_F(PlaceholderTest, WalksFollowTheAssociationsAndAlignedWalksStopAtBends) {
    // An L with a branch: a-b-c along x, d up from b's end, e from c's end.
    const RVHandle a = Run({{0, 0, 0}, {1000, 0, 0}});
    const RVHandle b = Run({{2000, 0, 0}, {1000, 0, 0}});  // drawn backwards
    const RVHandle c = Run({{2000, 0, 0}, {3000, 0, 0}});
    const RVHandle d = Run({{2000, 0, 0}, {2000, 1000, 0}});
    const RVHandle far = Run({{9000, 0, 0}, {9500, 0, 0}});
    for (RVHandle p : {a, b, c, d}) {
        DetachPlaceholderAssociations(p);
        RVMEPPlaceholderObj(p, true).UpdateAssociations();
    }
    std::vector<RVHandle> direct;
    CollectAssociatedObjects(direct, b, false);
    std::sort(direct.begin(), direct.end());
    std::vector<RVHandle> expected{a, c, d};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(direct, expected);

    std::vector<RVHandle> all;
    CollectAssociatedObjects(all, a, true);
    EXPECT_EQ(all.size(), 4u);  // a itself, listed back by b
    EXPECT_EQ(std::count(all.begin(), all.end(), far), 0);

    std::vector<RVHandle> line;
    EXPECT_TRUE(CollectAlignedPlaceholders(line, a, true));
    EXPECT_NE(std::find(line.begin(), line.end(), c), line.end());
    EXPECT_EQ(std::find(line.begin(), line.end(), d), line.end());
}

TEST_F(PlaceholderTest, SpreadingAFamilyIsOneStepAndRecordsIntoAnOpenOne) {
    const RVHandle a = Run({{0, 0, 0}, {1000, 0, 0}});
    const RVHandle b = Run({{1000, 0, 0}, {2000, 0, 0}});
    RVMEPPlaceholderObj(a, true).UpdateAssociations();
    EXPECT_TRUE(RVParametricObj(a).Set(SharedParam::kFamily, "2"));
    const std::string before = doc().Dump();
    EXPECT_TRUE(SpreadClassification(a));
    EXPECT_EQ(RVParametricObj(b).Get(SharedParam::kFamily), TXString("2"));
    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_EQ(doc().Dump(), before);

    // Inside an open step the change joins it and the step stays open.
    {
        UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "Edit");
        step.SetCommit(true);
        EXPECT_TRUE(SpreadClassification(a));
        EXPECT_TRUE(sdk.IsUndoEventOpen());
    }
    EXPECT_EQ(RVParametricObj(b).Get(SharedParam::kFamily), TXString("2"));
    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_EQ(doc().Dump(), before);
}

TEST_F(PlaceholderTest, SplittingKeepsTheRunAndCopiesTheClassificationToTheNewHalf) {
    const RVHandle run = Run({{0, 0, 0}, {1000, 0, 0}});
    RVParametricObj object(run);
    EXPECT_TRUE(object.Set(SharedParam::kFamily, "1"));
    EXPECT_TRUE(object.Set(SharedParam::kMaterial, "Steel"));
    EXPECT_TRUE(object.Set(SharedParam::kWidthText, "200"));
    EXPECT_TRUE(object.Set(SharedParam::kInsulationID, 3));
    EXPECT_TRUE(object.Set(SharedParam::kFamilyType, "2"));
    EXPECT_TRUE(object.Set(SharedParam::kHeightText, "300"));
    EXPECT_TRUE(object.Set(SharedParam::kShape, "1"));
    EXPECT_TRUE(object.Set(SharedParam::kInsulationThickness, 25));
    const int32_t ducts = gSDK->CreateClass("Ducts");
    ASSERT_TRUE(gSDK->SetObjectClassId(run, ducts));
    RVMEPPlaceholderObj wrapper(run, true);
    EXPECT_EQ(wrapper.SplitAtPoint({0.05, 0, 0}), nullptr);
    EXPECT_EQ(wrapper.SplitAtPoint({400, 10, 0}), nullptr);
    const std::string before = doc().Dump();
    RVHandle half = nullptr;
    {
        UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "Split");
        step.SetCommit(true);
        half = wrapper.SplitAtPoint({400, 0, 0});
    }
    ASSERT_NE(half, nullptr);
    EXPECT_EQ(World(run), (std::vector<RVPoint3D>{{0, 0, 0}, {400, 0, 0}}));
    EXPECT_EQ(World(half), (std::vector<RVPoint3D>{{400, 0, 0}, {1000, 0, 0}}));
    const RVParametricObj made(half);
    for (const char* name : {"Family", "FamilyType", "Material", "Width", "Height", "Shape", "InsulationID",
                             "InsulationThickness", "ComponentType"})
        EXPECT_EQ(made.GetParamRecord().GetFieldText(name), object.GetParamRecord().GetFieldText(name)) << name;
    EXPECT_EQ(gSDK->GetObjectClassId(half), ducts);
    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_TRUE(doc().Dump() == before);
}

TEST_F(PlaceholderTest, CrossingRunsOfOneFamilyMeetInOnePoint) {
    const RVHandle moved = Run({{0, -500, 0}, {0, 500, 0}});
    const RVHandle other = Run({{-1000, 0, 0}, {1000, 0, 0}});
    PlaceholderRunRecord first{{}, {}, moved};
    PlaceholderRunRecord second{{}, {}, other};
    bool atStart = true, atEnd = true;
    ASSERT_TRUE(JoinPlaceholdersAtIntersection(first, second, {300, 0, 0}, atStart, atEnd));
    EXPECT_EQ(first.Crossing, (RVPoint3D{300, 0, 0}));
    EXPECT_EQ(second.Crossing, first.Crossing);
    EXPECT_FALSE(atStart);
    EXPECT_FALSE(atEnd);
    ASSERT_TRUE(JoinPlaceholdersAtIntersection(first, second, {0, 500, 0}, atStart, atEnd));
    EXPECT_TRUE(atStart);
    // Parallel runs, and runs of other families, do not meet.
    EXPECT_FALSE(JoinPlaceholdersAtIntersection(second, second, {0, 100, 0}, atStart, atEnd));
    EXPECT_TRUE(RVParametricObj(other).Set(SharedParam::kFamily, "3"));
    EXPECT_FALSE(JoinPlaceholdersAtIntersection(first, second, {300, 0, 0}, atStart, atEnd));
}

TEST_F(PlaceholderTest, TheSinkRecalculatesAndNamesItsTool) {
    const RVHandle duct = Run({{0, 0, 0}, {1000, 0, 0}});
    IParametricEventSink* sink = engine.Parametrics().SinkOf(engine.Resolve(duct));
    ASSERT_NE(sink, nullptr);
    EXPECT_EQ(sink->GetToolUniversalName(), TXString("tz_DuctPlaceholder Tool"));
    {
        StandIn::HostCall call(engine.Parametrics());
        sdk.ResetObject(duct);
    }
    EXPECT_NEAR(RVParametricObj(duct).Get(SharedParam::kLength), 1000, 1e-9);
    // It drew the 3D run with a locus at each end (display 1).
    int count = 0;
    for (RVHandle m = sdk.GetFirstMemberObject(duct); m; m = sdk.GetNextObject(m))
        if (sdk.GetObjectTypeCode(m) == RVObjectType::kLocus3D) ++count;
    EXPECT_EQ(count, 2);
}

TEST_F(PlaceholderTest, TheUpdateHookKeepsTouchesAndSpreadsTheFamilyAfterAMove) {
    engine.Updates().Start();
    const RVHandle a = Run({{0, 0, 0}, {1000, 0, 0}});
    const RVHandle b = Run({{2000, 0, 0}, {3000, 0, 0}});
    EXPECT_TRUE(RVParametricObj(b).Set(SharedParam::kFamily, "3"));
    // B is moved against A's end: the hook records the touch on both sides
    // and gives A the family of B.
    sdk.SetParametricPath(b, sdk.CreatePolygon3D({{{0, 0, 0}, {1000, 0, 0}}, false}));
    RVTransformMatrix placed;
    placed.offset = {1000, 0, 0};
    sdk.SetObjectMatrix(b, placed);
    engine.Updates().RaiseObjectEvent(b, 1);
    EXPECT_EQ(Listed(b, 0), (std::vector<int32_t>{Index(a)}));
    EXPECT_EQ(Listed(a, 1), (std::vector<int32_t>{Index(b)}));
    EXPECT_EQ(RVParametricObj(a).Get(SharedParam::kFamily), TXString("3"));
    // Raised again, nothing is listed twice; before deletion it is detached.
    engine.Updates().RaiseObjectEvent(b, 0);
    EXPECT_EQ(Listed(a, 1).size(), 1u);
    engine.Updates().RaiseObjectEvent(b, 14);
    EXPECT_TRUE(Listed(a, 1).empty());
}

TEST_F(PlaceholderTest, SelectSimilarComparesSixValuesAndMatchesByTypeNameAndComponentType) {
    DuctPlaceholder ducts(nullptr);
    PipePlaceholder pipes(nullptr);
    auto* duct = dynamic_cast<CProviderSelectSimilar_MEPPlaceholder*>(
        ducts.GetProvider(CProviderSelectSimilar_MEPPlaceholder::kID));
    auto* pipe = dynamic_cast<CProviderSelectSimilar_MEPPlaceholder*>(
        pipes.GetProvider(CProviderSelectSimilar_MEPPlaceholder::kID));
    ASSERT_NE(duct, nullptr);
    ASSERT_NE(pipe, nullptr);
    EXPECT_EQ(duct->GetDiscipline(), Discipline::kDucting);
    EXPECT_EQ(ducts.GetProvider(RVGUID::Parse("{00000000-0000-0000-0000-000000000001}")), nullptr);
    EXPECT_EQ(duct->GetCompareParameterNames(),
              (std::vector<TXString>{"ComponentType", "Family", "FamilyType", "Material", "Shape", "Size"}));
    EXPECT_EQ(duct->GetTextParameterNames(), (std::vector<TXString>{"ComponentType"}));
    TXString ductText, pipeText, pipeText2;
    EXPECT_EQ(duct->GetSimilarityText(Run({{0, 0, 0}, {1000, 0, 0}}), ductText), 0);
    pipe->GetSimilarityText(Run({{0, 0, 0}, {1000, 0, 0}}, Discipline::kPiping), pipeText);
    pipe->GetSimilarityText(Run({{0, 500, 0}, {1000, 500, 0}}, Discipline::kPiping), pipeText2);
    // The text names the component type by its place and value only.
    EXPECT_EQ(ductText, TXString("P18"));
    EXPECT_EQ(pipeText, pipeText2);
}

// Draws an L with a branch as the tool leaves it (each placeholder one step,
// announced to the update hook), then changes the family of one; each call
// is one undo step.
class PlaceholderSessionTest : public PlaceholderTest {
protected:
    PlaceholderSessionTest() { engine.Updates().Start(); }
    RVHandle Draw(std::vector<RVPoint3D> points) {
        UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "Placeholder");
        step.SetCommit(true);
        const RVHandle made = Run(std::move(points));
        step.RecordNewObject(made);
        engine.Updates().RaiseObjectEvent(made, 0);
        return made;
    }
    std::vector<RVHandle> Session() {
        const RVHandle a = Draw({{0, 0, 3000}, {4000, 0, 3000}});
        const RVHandle b = Draw({{4000, 0, 3000}, {4000, 3000, 3000}});
        const RVHandle c = Draw({{2000, 0, 3000}, {2000, -2000, 3000}});  // branch on a's run
        {
            UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "Family");
            step.SetCommit(true);
            step.RecordBeforeModify(b);
            EXPECT_TRUE(RVParametricObj(b).Set(SharedParam::kFamily, "2"));
            engine.Updates().RaiseObjectEvent(b, 1);
        }
        return {a, b, c};
    }
};

TEST_F(PlaceholderSessionTest, AnLWithABranchKeepsItsTouchesAndFamilyThroughSaving) {
    const std::vector<RVHandle> run = Session();
    for (RVHandle p : run) EXPECT_EQ(RVParametricObj(p).Get(SharedParam::kFamily), TXString("2"));
    const int32_t a = Index(run[0]), b = Index(run[1]), c = Index(run[2]);
    ASSERT_TRUE(SaveAndReopen(engine));
    const RVHandle ra = sdk.GetObjectByInternalIndex(a);
    EXPECT_EQ(Listed(ra, 1), (std::vector<int32_t>{b}));
    EXPECT_EQ(Listed(ra, 2), (std::vector<int32_t>{c}));
    EXPECT_EQ(Listed(sdk.GetObjectByInternalIndex(c), 0), (std::vector<int32_t>{a}));
    EXPECT_EQ(RVParametricObj(sdk.GetObjectByInternalIndex(c)).Get(SharedParam::kFamily), TXString("2"));
}

TEST_F(PlaceholderSessionTest, UndoingEveryStepGivesBackTheEmptyDrawing) {
    const std::string empty = DumpApartFromCounters(doc());
    Session();
    for (int step = 0; step < 4; ++step) ASSERT_TRUE(engine.Undo().UndoLast()) << step;
    EXPECT_EQ(DumpApartFromCounters(doc()), empty);
}

TEST_F(PlaceholderSessionTest, DraggingTheMiddleOfAStraightRunTakesTheRunAlongAndKeepsItJoined) {
    const RVHandle a = Draw({{0, 0, 0}, {1000, 0, 0}});
    const RVHandle b = Draw({{1000, 0, 0}, {2000, 0, 0}});
    const RVHandle c = Draw({{2000, 0, 0}, {3000, 0, 0}});
    const RVHandle d = Draw({{3000, 0, 0}, {3000, 1000, 0}});  // a bend at c's end
    const std::string before = doc().Dump();
    ASSERT_TRUE(engine.Parametrics().Drag(engine.Resolve(b), {0, -500, 0}));
    EXPECT_EQ(World(a), (std::vector<RVPoint3D>{{0, -500, 0}, {1000, -500, 0}}));
    EXPECT_EQ(World(b), (std::vector<RVPoint3D>{{1000, -500, 0}, {2000, -500, 0}}));
    EXPECT_EQ(World(c), (std::vector<RVPoint3D>{{2000, -500, 0}, {3000, -500, 0}}));
    // The bend keeps its far end and follows with the touching one.
    EXPECT_EQ(World(d), (std::vector<RVPoint3D>{{3000, -500, 0}, {3000, 1000, 0}}));
    EXPECT_EQ(Listed(b, 0), (std::vector<int32_t>{Index(a)}));
    EXPECT_EQ(Listed(b, 1), (std::vector<int32_t>{Index(c)}));
    EXPECT_EQ(Listed(c, 1), (std::vector<int32_t>{Index(d)}));
    EXPECT_EQ(Listed(d, 0), (std::vector<int32_t>{Index(c)}));
    // The drag is one step, and the sink keeps nothing of it.
    IParametricEventSink* sink = engine.Parametrics().SinkOf(engine.Resolve(b));
    const auto* placeholders = dynamic_cast<MEPPlaceholder_EventSink*>(RVFC::GuardedTarget(sink));
    ASSERT_NE(placeholders, nullptr);
    EXPECT_TRUE(placeholders->GetDragState().Adjustments.empty());
    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_TRUE(doc().Dump() == before);
}

}  // namespace

namespace {

class PlaceholderDragTest : public PlaceholderSessionTest {};

TEST_F(PlaceholderDragTest, AGivenUpDragLeavesNothingForTheNextMove) {
    const RVHandle a = Draw({{0, 0, 0}, {1000, 0, 0}});
    const RVHandle b = Draw({{1000, 0, 0}, {2000, 0, 0}});
    const RVHandle c = Draw({{2000, 0, 0}, {3000, 0, 0}});
    const RVHandle d = Draw({{3000, 0, 0}, {3000, 1000, 0}});
    ASSERT_TRUE(engine.Parametrics().DragAndCancel(engine.Resolve(b), {0, -500, 0}));
    EXPECT_EQ(World(b), (std::vector<RVPoint3D>{{1000, 0, 0}, {2000, 0, 0}})) << "given up: nothing moved";

    // Moves that are no drag take only the moved placeholder along: the
    // placeholder the drag was given up on, and another of its kind.
    struct Case {
        RVHandle moved;
        RVVector3D by;
    } cases[] = {{b, {0, 300, 0}}, {d, {500, 0, 0}}};
    for (const Case& m : cases) {
        const std::string before = doc().Dump();
        const std::vector<RVPoint3D> aWas = World(a), cWas = World(c);
        ASSERT_TRUE(engine.Parametrics().Move(engine.Resolve(m.moved), m.by));
        EXPECT_EQ(World(a), aWas);
        if (m.moved != d) {
            EXPECT_EQ(World(c), cWas);
        }
        ASSERT_TRUE(engine.Undo().UndoLast());
        EXPECT_TRUE(doc().Dump() == before);
        // Give the drag up again before the next move.
        ASSERT_TRUE(engine.Parametrics().DragAndCancel(engine.Resolve(b), {0, -500, 0}));
    }
    // A drag done after all still takes the run along.
    ASSERT_TRUE(engine.Parametrics().Drag(engine.Resolve(b), {0, -500, 0}));
    EXPECT_EQ(World(a), (std::vector<RVPoint3D>{{0, -500, 0}, {1000, -500, 0}}));
}

}  // namespace
