/*
 * Tests the MEP segment-label tool from the user's click through undo, save and reopen, renaming,
 * moving and deleting. Clicking a run with the tool gives the run a name if it has none. It then
 * creates an NK_MEPLabel parametric object named after the run with "LABEL" appended, and that
 * label's kOnID holds the run's name. The fixture's helpers choose and click the tool, find a
 * label by that name, collect a label's direct members of one type code, read insertion offsets,
 * reset a label so its members are rebuilt, and count labels on the active layer. Later tests
 * drive UpdateCompanionLabel directly inside an open undo step, and also drive the label pane's
 * symbol buttons.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ComponentDrawingFixture.h"
#include "DocumentChecks.h"
#include "EditGestures.h"
#include "Symbols.h"
#include "annotation/labels/CProviderShapePane_MEPSegmentLabel.h"
#include "annotation/labels/IObjUpdateSupport_Labels.h"
#include "annotation/labels/RVMEPLabelObj.h"
#include "core/host/UndoScope.h"
#include "core/records/SharedParams.h"
#include "model/annotation/SegmentLabelParams.h"
#include "rvfc/RVParametricObj.h"
#include "rvfc/RVRecordFormatObj.h"
#include "sdk/SDKUndo.h"
#include "ui/dialogs/CChooseResourceDialog.h"

using namespace Norvaskel;
using RVFC::RVObjects::RVParametricObj;

namespace {

// The helpers below share the fixture's engine and sdk, so every test sees the one document the
// base fixture sets up.
class MEPSegmentLabelTest : public ComponentDrawingFixture {
protected:
    // This binds once, at construction, to the engine's tool host, and every later tool call goes
    // through it.
    StandIn::ToolHost& tools = engine.Tools();

    // Clicks the object at `at` with the segment-label tool.
    void Label(const RVPoint3D& at) {
        // A failed ASSERT here returns only from this helper, not from the test, so each caller
        // checks the label afterwards with its own ASSERT_NE.
        ASSERT_TRUE(tools.Choose("tz_MEP Segment Label Tool"));
        ASSERT_TRUE(tools.MoveTo(at));
        ASSERT_TRUE(tools.Click(at));
    }
    RVHandle LabelOf(RVHandle object) {
        const TXString name = sdk.GetObjectName(object);
        // An empty name returns nullptr without a lookup, so an unnamed object never matches an
        // object named just "LABEL". A run named X is looked up as XLABEL.
        return name.IsEmpty() ? nullptr : sdk.FindObjectByName(name + "LABEL");
    }
    std::vector<RVHandle> Contents(RVHandle label, int16_t type) {
        std::vector<RVHandle> out;
        // Only direct members are walked, in member order; nested groups are not searched.
        for (RVHandle m = sdk.GetFirstMemberObject(label); m; m = sdk.GetNextObject(m))
            if (sdk.GetObjectTypeCode(m) == type) out.push_back(m);
        return out;
    }
    RVPoint3D Insertion(RVHandle object) {
        RVTransformMatrix m;
        sdk.GetObjectMatrix(object, m);
        // The matrix offset is the insertion point that the placement tests compare.
        return m.GetOffset();
    }
    void Reset(RVHandle object) {
        // The reset runs while a HostCall on the parametric host is in scope; tests read a label's
        // leader and locus only after this call.
        StandIn::HostCall call(engine.Parametrics());
        sdk.ResetObject(object);
    }
    size_t LabelCount() {
        size_t count = 0;
        const RVHandle layer = sdk.GetActiveLayer();
        // Only top-level objects on the active layer with format NK_MEPLabel are counted, so a
        // label nested elsewhere would not show in the count.
        for (RVHandle m = sdk.GetFirstMemberObject(layer); m; m = sdk.GetNextObject(m))
            if (sdk.GetObjectTypeCode(m) == RVObjectType::kParametric &&
                RVParametricObj(m).GetFormatName() == "NK_MEPLabel")
                ++count;
        return count;
    }
};

TEST_F(MEPSegmentLabelTest, ClickingADuctSegmentNamesItAndPlacesItsLabelAtTheMiddleOfItsPath) {
    const RVHandle duct = Run(Discipline::kDucting, {{0, 0, 0}, {2000, 0, 0}});
    // The name is cleared so that the tool itself must supply one.
    ASSERT_TRUE(sdk.SetObjectName(duct, ""));
    Label({1000, 0, 0});

    const TXString name = sdk.GetObjectName(duct);
    ASSERT_FALSE(name.IsEmpty()) << "the segment is given a name to be found by";
    const RVHandle label = LabelOf(duct);
    ASSERT_NE(label, nullptr);
    const RVParametricObj labelObj(label);
    EXPECT_EQ(labelObj.GetFormatName(), "NK_MEPLabel");
    EXPECT_EQ(labelObj.Get(SharedParam::kOnID), name);
    // 1000 is half of the 0 to 2000 path.
    EXPECT_NEAR(Insertion(label).x, 1000, 1e-9);
    EXPECT_NEAR(Insertion(label).y, 0, 1e-9);
    EXPECT_EQ(engine.Undo().History().back().name, "Create MEP Segment Label");
    // The tool must leave no highlight behind once the label is placed.
    EXPECT_TRUE(tools.Highlights().empty());

    const RVFC::RVObjects::RVMEPLabelObj read(label);
    EXPECT_EQ(read.LabelledObject(), duct);
    EXPECT_EQ(read.Discipline(), Discipline::kDucting);
    // The label stands on its target: the locus there, no leader.
    ASSERT_EQ(Contents(label, RVObjectType::kLocus2D).size(), 1u);
    EXPECT_TRUE(Contents(label, RVObjectType::kLine2D).empty());
}

TEST_F(MEPSegmentLabelTest, AMovedLabelDrawsItsLeaderBackToTheSegment) {
    const RVHandle duct = Run(Discipline::kDucting, {{0, 0, 0}, {2000, 0, 0}});
    Label({1000, 0, 0});
    const RVHandle label = LabelOf(duct);
    ASSERT_NE(label, nullptr);
    RVTransformMatrix m;
    sdk.GetObjectMatrix(label, m);
    // The label moves from (1000, 0) to (1300, 400), while the segment point stays at (1000, 0).
    m.SetOffset({1300, 400, 0});
    sdk.SetObjectMatrix(label, m);
    // The leader only appears once the label is reset; moving the matrix alone does not rebuild
    // the label's members.
    Reset(label);
    const std::vector<RVHandle> leaders = Contents(label, RVObjectType::kLine2D);
    ASSERT_EQ(leaders.size(), 1u);
    RVPoint2D start;
    RVPoint2D end;
    ASSERT_TRUE(sdk.GetLinePoints(leaders[0], start, end));
    // The leader end is in the label's own coordinates: (1000, 0) minus (1300, 400) gives (-300,
    // -400).
    EXPECT_NEAR(end.x, -300, 1e-9);
    EXPECT_NEAR(end.y, -400, 1e-9);

    // Without the leader the locus still marks the target.
    ASSERT_TRUE(RVParametricObj(label).Set(SegmentLabelParam::kShowLeader, false));
    // The reset rebuilds the label without the leader but keeps the locus.
    Reset(label);
    EXPECT_TRUE(Contents(label, RVObjectType::kLine2D).empty());
    ASSERT_EQ(Contents(label, RVObjectType::kLocus2D).size(), 1u);
}

TEST_F(MEPSegmentLabelTest, LabellingASegmentAgainReplacesItsLabel) {
    const RVHandle duct = Run(Discipline::kDucting, {{0, 0, 0}, {2000, 0, 0}});
    Label({1000, 0, 0});
    const TXString name = sdk.GetObjectName(duct);
    // A second click at another point on the same run must replace the label, not add one.
    Label({500, 0, 0});
    EXPECT_EQ(LabelCount(), 1u);
    EXPECT_EQ(sdk.GetObjectName(duct), name) << "a named object keeps its name";
    ASSERT_NE(LabelOf(duct), nullptr);
}

TEST_F(MEPSegmentLabelTest, UndoTakesTheLabelAndTheGivenNameBack) {
    const RVHandle duct = Run(Discipline::kDucting, {{0, 0, 0}, {2000, 0, 0}});
    ASSERT_TRUE(sdk.SetObjectName(duct, ""));
    // The dump is taken after the name was cleared, so an equal dump after undo shows that the
    // name the tool gave was also taken back.
    const std::string before = doc().Dump();
    Label({1000, 0, 0});
    ASSERT_EQ(LabelCount(), 1u);
    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_EQ(LabelCount(), 0u);
    EXPECT_EQ(doc().Dump(), before);
}

TEST_F(MEPSegmentLabelTest, ALabelKeepsItsSegmentThroughASaveAndAReopen) {
    const RVHandle duct = Run(Discipline::kDucting, {{0, 0, 0}, {2000, 0, 0}});
    Label({1000, 0, 0});
    const TXString name = sdk.GetObjectName(duct);
    // Handles can change across a reopen, so the label and the run are found again by name.
    ASSERT_TRUE(SaveAndReopen(engine));
    const RVHandle label = sdk.FindObjectByName(name + "LABEL");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(RVParametricObj(label).Get(SharedParam::kOnID), name);
    const RVFC::RVObjects::RVMEPLabelObj read(label);
    EXPECT_EQ(read.LabelledObject(), sdk.FindObjectByName(name));
    EXPECT_NE(read.LabelledObject(), nullptr);
}

TEST_F(MEPSegmentLabelTest, ALabelWhoseSegmentWasRenamedMarksOnlyItsOwnOrigin) {
    const RVHandle duct = Run(Discipline::kDucting, {{0, 0, 0}, {2000, 0, 0}});
    Label({1000, 0, 0});
    const RVHandle label = LabelOf(duct);
    ASSERT_NE(label, nullptr);
    // After the rename no object carries the name held in kOnID, so the link breaks.
    ASSERT_TRUE(sdk.SetObjectName(duct, "Renamed"));
    Reset(label);
    EXPECT_EQ(RVFC::RVObjects::RVMEPLabelObj(label).LabelledObject(), nullptr);
    const std::vector<RVHandle> loci = Contents(label, RVObjectType::kLocus2D);
    ASSERT_EQ(loci.size(), 1u);
    RVPoint3D at;
    ASSERT_TRUE(sdk.GetLocusPoint(loci[0], at));
    // With no target, the locus falls back to the label's own origin, (0, 0) in its local
    // coordinates.
    EXPECT_EQ(at.x, 0);
    EXPECT_EQ(at.y, 0);
}

TEST_F(MEPSegmentLabelTest, DraggingOrNudgingALabelledSegmentTakesItsLabelAlongInPlan) {
    const RVHandle duct = Run(Discipline::kDucting, {{0, 0, 0}, {2000, 0, 0}});
    Label({1000, 0, 0});
    const RVHandle label = LabelOf(duct);
    ASSERT_NE(label, nullptr);
    // Update notifications are started so that host moves reach the label support.
    engine.Updates().Start();
    StandIn::ParametricHost& host = engine.Parametrics();
    const struct {
        const char* gesture;
        std::function<bool(StandIn::ObjectId, const RVVector3D&)> move;
    } gestures[] = {
        {"drag", [&](StandIn::ObjectId object, const RVVector3D& by) { return host.Drag(object, by); }},
        {"nudge", [&](StandIn::ObjectId object, const RVVector3D& by) { return host.Move(object, by); }},
    };
    for (const auto& g : gestures) {
        SCOPED_TRACE(g.gesture);
        const RVPoint3D before = Insertion(label);
        // The host gestures take an ObjectId, so the handle is resolved first; each gesture moves
        // by (100, 50, 30).
        ASSERT_TRUE(g.move(engine.Resolve(duct), {100, 50, 30}));
        const RVPoint3D after = Insertion(label);
        EXPECT_NEAR(after.x - before.x, 100, 1e-9);
        EXPECT_NEAR(after.y - before.y, 50, 1e-9);
        // The label stands on the top of its segment, which rose by 30.
        EXPECT_NEAR(after.z, before.z + 30, 1e-9);
        // The label's move is part of the move's step.
        ASSERT_TRUE(engine.Undo().UndoLast());
        // A single undo restores the label as well, which shows that its move was recorded in the
        // segment's step.
        EXPECT_NEAR(Insertion(label).x, before.x, 1e-9);
    }
}

TEST_F(MEPSegmentLabelTest, TheCompanionLabelFollowsOnlyRealMovesOfNamedObjects) {
    const RVHandle duct = Run(Discipline::kDucting, {{0, 0, 0}, {2000, 0, 0}});
    Label({1000, 0, 0});
    const RVHandle label = LabelOf(duct);
    ASSERT_NE(label, nullptr);
    const RVPoint3D at = Insertion(label);
    // UpdateCompanionLabel records into the current undo step, so one is opened here and set to
    // commit when it ends.
    UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "Move");
    step.SetCommit(true);

    UpdateCompanionLabel(duct, {RVObjectStateKind::kMoved, {}});  // a pure turn
    EXPECT_NEAR(Insertion(label).x, at.x, 1e-9);

    // An unnamed object has no companion, whatever bears the bare suffix.
    const RVHandle pipe = Run(Discipline::kPiping, {{0, 5000, 0}, {2000, 5000, 0}});
    ASSERT_TRUE(sdk.SetObjectName(pipe, ""));
    const RVHandle bare = sdk.CreateLocus2D({0, 0});
    ASSERT_TRUE(sdk.SetObjectName(bare, "LABEL"));
    RVTransformMatrix move;
    // This is a plain 100 along x, unlike the empty matrix above.
    move.offset = {100, 0, 0};
    UpdateCompanionLabel(pipe, {RVObjectStateKind::kMoved, move});
    UpdateCompanionLabel(pipe, {RVObjectStateKind::kDeleted, {}});
    // Neither the move nor the delete of the unnamed pipe touched the bare "LABEL" locus.
    EXPECT_EQ(sdk.FindObjectByName("LABEL"), bare);

    // A label the user renamed is no longer the companion.
    ASSERT_TRUE(sdk.SetObjectName(label, "Mine"));
    // The run keeps its name, but no object now carries that name with the suffix, so nothing
    // follows the move.
    UpdateCompanionLabel(duct, {RVObjectStateKind::kMoved, move});
    EXPECT_NEAR(Insertion(label).x, at.x, 1e-9);
}

TEST_F(MEPSegmentLabelTest, DeletingASegmentOnALayerDeletesItsLabelButNotInsideAParametric) {
    const RVHandle duct = Run(Discipline::kDucting, {{0, 0, 0}, {2000, 0, 0}});
    Label({1000, 0, 0});
    const TXString name = sdk.GetObjectName(duct);
    ASSERT_NE(LabelOf(duct), nullptr);

    // An object inside a parametric object (here the label's own locus)
    // leaves its companion alone.
    const std::vector<RVHandle> loci = Contents(LabelOf(duct), RVObjectType::kLocus2D);
    ASSERT_EQ(loci.size(), 1u);
    // Naming the inner locus and creating "InnerLABEL" gives it a would-be companion by name.
    // Deleting the inner locus must still leave that companion, because its parent is parametric.
    ASSERT_TRUE(sdk.SetObjectName(loci[0], "Inner"));
    const RVHandle innerLabel = sdk.CreateLocus2D({0, 0});
    ASSERT_TRUE(sdk.SetObjectName(innerLabel, "InnerLABEL"));
    UpdateCompanionLabel(loci[0], {RVObjectStateKind::kDeleted, {}});
    EXPECT_EQ(sdk.FindObjectByName("InnerLABEL"), innerLabel);

    const size_t labels = LabelCount();
    {
        UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "Delete");
        step.SetCommit(true);
        UpdateCompanionLabel(duct, {RVObjectStateKind::kDeleted, {}});
    }
    EXPECT_EQ(LabelCount(), labels - 1);
    EXPECT_EQ(sdk.FindObjectByName(name + "LABEL"), nullptr);
    // A single undo brings the label back, so its deletion went into the same step.
    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_NE(sdk.FindObjectByName(name + "LABEL"), nullptr) << "recorded with the current step";
}

// The user's own gestures from start to end: a run drawn with the duct tool,
// labelled with the label tool, deleted with the host's delete.
TEST_F(MEPSegmentLabelTest, DeletingALabelledDuctTakesItsLabelInTheSameStepAndUndoBringsBothBack) {
    engine.Updates().Start();  // as the host runs them: the label support hears of the delete
    // The format definition must exist before its defaults record can be edited.
    ASSERT_TRUE(sdk.GetParametricDefinition("NK_DuctComponent", RVParametricDefinitionMode::kEnsure));
    RVFC::RVObjects::RVRecordFormatObj defaults("NK_DuctComponent");
    for (const auto& [field, value] : {std::pair<const char*, const char*>{"Width", "400"},
                                       {"Height", "200"},
                                       {"Shape", "1"},
                                       {"Material", "Steel"}})
        ASSERT_TRUE(defaults.SetFieldText(field, value)) << field;
    ASSERT_TRUE(tools.Choose("tz_DuctComponent Tool"));
    // Two clicks and Complete draw one straight run from 0 to 3000, and its middle is the 1500
    // clicked below.
    for (const RVPoint3D& p : {RVPoint3D{0, 0, 0}, RVPoint3D{3000, 0, 0}}) ASSERT_TRUE(tools.Click(p));
    ASSERT_TRUE(tools.Complete());
    std::vector<RVHandle> ducts;
    // The new run is found by format on the active layer, since the tool returns no handle.
    for (RVHandle m = sdk.GetFirstMemberObject(sdk.GetActiveLayer()); m; m = sdk.GetNextObject(m))
        if (sdk.GetObjectTypeCode(m) == RVObjectType::kParametric &&
            RVParametricObj(m).GetFormatName() == "NK_DuctComponent")
            ducts.push_back(m);
    ASSERT_EQ(ducts.size(), 1u);
    const RVHandle duct = ducts[0];
    Label({1500, 0, 0});
    const RVHandle label = LabelOf(duct);
    ASSERT_NE(label, nullptr) << "the run itself is labelled";
    const TXString name = sdk.GetObjectName(duct);

    // Counters are left out of both dumps, so only real content is compared across the delete and
    // the undo.
    const std::string before = DumpApartFromCounters(doc());
    const size_t steps = engine.Undo().History().size();
    ASSERT_TRUE(engine.Gestures().Delete(engine.Resolve(duct)));
    EXPECT_EQ(LabelCount(), 0u) << "the label went with its duct";
    EXPECT_EQ(sdk.FindObjectByName(name), nullptr);
    // The run and its label must share one undo step, not two.
    ASSERT_EQ(engine.Undo().History().size(), steps + 1) << "one step for both";
    EXPECT_EQ(engine.Undo().History().back().name, "Delete");

    ASSERT_TRUE(engine.Undo().UndoLast());
    // DocumentDifference returns an empty string when both dumps match; anything else names what
    // differs.
    EXPECT_EQ(DocumentDifference(before, DumpApartFromCounters(doc())), "");
    EXPECT_NE(sdk.FindObjectByName(name), nullptr);
    EXPECT_NE(sdk.FindObjectByName(name + "LABEL"), nullptr);
}

// The pane's symbol buttons: choosing another symbol is one step that undo
// takes back, Cancel changes nothing, and the edit button waits for a
// symbol the document holds.
TEST_F(MEPSegmentLabelTest, ThePaneChoosesTheLabelSymbolInOneStepAndEditsOnlyOneTheDocumentHolds) {
    using RVFC::RVUI::CChooseResourceDialog;
    // Both symbols must exist in the document before the pane can offer them or enable editing.
    for (const char* name : {"Label-A", "Label-B"}) ASSERT_NE(StandIn::CreateSymbolDefinition(doc(), name), 0u);
    const RVHandle duct = Run(Discipline::kDucting, {{0, 0, 0}, {2000, 0, 0}});
    Label({1000, 0, 0});
    const RVHandle label = LabelOf(duct);
    ASSERT_NE(label, nullptr);
    ASSERT_TRUE(RVParametricObj(label).Set(SharedParam::kLabelSymbol, "Label-A"));
    CProviderShapePane_MEPSegmentLabel pane;
    StandIn::ObjectInfoPalette& palette = engine.Panes();
    ASSERT_TRUE(palette.Show(engine.Resolve(label), &pane));
    // The pane maps widget names to the IDs that the palette presses and queries.
    const int32_t choose = pane.GetWidgetID("Btn_SelectSymbol");
    const int32_t edit = pane.GetWidgetID("Btn_ModifySymbol");
    ASSERT_NE(palette.Widget(edit), nullptr);
    EXPECT_TRUE(palette.Widget(edit)->IsEnabled());

    const size_t steps = engine.Undo().History().size();
    // The script answers the next choose dialog by picking Label-B and then pressing Cancel.
    engine.Dialogs().Script(StandIn::DialogScript().ChooseText(CChooseResourceDialog::kBrowser, "Label-B").Cancel());
    ASSERT_TRUE(palette.Press(choose));
    EXPECT_EQ(RVParametricObj(label).Get(SharedParam::kLabelSymbol), TXString("Label-A"));
    // On failure the message prints the name of the step that Cancel left behind.
    EXPECT_EQ(engine.Undo().History().size(), steps)
        << "Cancel leaves no step: " << engine.Undo().History().back().name.str();

    const std::string before = doc().Dump();
    // This time the same pick is confirmed with OK.
    engine.Dialogs().Script(StandIn::DialogScript().ChooseText(CChooseResourceDialog::kBrowser, "Label-B").OK());
    ASSERT_TRUE(palette.Press(choose));
    EXPECT_EQ(RVParametricObj(label).Get(SharedParam::kLabelSymbol), TXString("Label-B"));
    ASSERT_EQ(engine.Undo().History().size(), steps + 1);
    EXPECT_EQ(engine.Undo().History().back().name, "Select Symbol");
    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_EQ(doc().Dump(), before);

    // No symbol named "Gone" exists, and showing the pane again refreshes the edit button's state
    // from the new value.
    ASSERT_TRUE(RVParametricObj(label).Set(SharedParam::kLabelSymbol, "Gone"));
    ASSERT_TRUE(palette.Show(engine.Resolve(label), &pane));
    EXPECT_FALSE(palette.Widget(edit)->IsEnabled()) << "no symbol of that name to edit";
}

}  // namespace
