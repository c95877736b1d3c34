#include <gtest/gtest.h>

#include "ModuleFixture.h"
#include "RecordFormats.h"
#include "core/records/ComponentCodes.h"
#include "core/records/SharedParams.h"
#include "model/placeholders/PlaceholderAssociation.h"
#include "model/placeholders/RVMEPPlaceholderObj.h"
#include "objects/placeholders/RVToolMEPPlaceholder_EventSink.h"
#include "rvfc/GuardedEventSinks.h"
#include "rvfc/RVParametricObj.h"
#include "rvfc/SDKLayer.h"

using namespace Norvaskel;
using RVFC::RVObjects::RVParametricObj;

namespace {

class PlaceholderHandlesTest : public ModuleFixture {
protected:
    // A placeholder as the host leaves it after drawing it: recalculated,
    // with its handles.
    RVHandle Run(std::vector<RVPoint3D> points, Discipline discipline = Discipline::kDucting) {
        // Creation and regeneration both happen inside one HostCall scope on the parametric
        // engine, as when the host draws the object.
        StandIn::HostCall call(engine.Parametrics());
        const RVHandle path = gSDK->CreatePolygon3D({std::move(points), false});
        const RVHandle made = CreateMEPPlaceholderOnPath(path, discipline);
        // The regeneration is what gives the placeholder its handles; the test on an unbuilt path
        // shows that a refused rebuild leaves none.
        gSDK->RegenerateObject(made);
        return made;
    }
    std::vector<RVPoint3D> World(RVHandle object) {
        RVPolygon3D path;
        // The vertices come from GetPath3D with its second flag set, and the tests compare them
        // directly to the world points they drew.
        RVMEPPlaceholderObj(object, true).GetPath3D(path, true);
        return path.vertices;
    }
    // Key 0 lists what touches the start and key 1 what touches the end, as the drag test shows
    // with the placeholders before and after `a`.
    std::vector<int32_t> Listed(RVHandle object, int32_t key) { return PlaceholderAssociation(object).GetIndices(key); }
    // Entries in Listed are internal indices, so expectations are built with this helper.
    int32_t Index(RVHandle object) { return gSDK->GetObjectInternalIndex(object); }
    StandIn::ObjectId Id(RVHandle object) { return engine.Resolve(object); }
};

TEST_F(PlaceholderHandlesTest, ControlPointsShowTheDisciplinesImageAndTheJoinedVariant) {
    const RVHandle a = Run({{0, 0, 0}, {1000, 0, 0}});
    StandIn::HandleHost& handles = engine.Handles();
    // Handles 0 and 1 on the ends, then the four control points.
    const std::vector<RVPoint3D> points = handles.ControlPoints(Id(a));
    // A two-vertex path gives six points: 0 and 1 are the end handles and 2 to 5 are control
    // points. So point 1 and point 3 both sit at the end, {1000, 0, 0}.
    ASSERT_EQ(points.size(), 6u);
    EXPECT_EQ(points[1], (RVPoint3D{1000, 0, 0}));
    EXPECT_EQ(points[3], (RVPoint3D{1000, 0, 0}));

    // Control point 2 of a duct shows the discipline's image, with hotspot 4,4, mode 1 and no help
    // or message text.
    auto view = handles.Hover(Id(a), 2);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->cursor, TXString("Norvaskel/Images/Controlpoints/ControlPoint_Ducting.png"));
    EXPECT_EQ(view->hotSpot.x, 4);
    EXPECT_EQ(view->hotSpot.y, 4);
    EXPECT_EQ(view->mode, 1);
    EXPECT_TRUE(view->helpText.IsEmpty());
    EXPECT_TRUE(view->message.IsEmpty());
    // An end handle keeps the host's cursor.
    EXPECT_TRUE(handles.Hover(Id(a), 0)->cursor.IsEmpty());
    EXPECT_EQ(handles.Hover(Id(a), 0)->mode, 0);

    // `b` starts at `a`'s start, {0, 0, 0}. After UpdateAssociations, only the control points tied
    // to `a`'s start (2 and 4) switch to the Assigned image, while 3, at the free end, stays
    // plain.
    const RVHandle b = Run({{0, 0, 0}, {0, 1000, 0}});
    RVMEPPlaceholderObj(b, true).UpdateAssociations();
    EXPECT_EQ(handles.Hover(Id(a), 2)->cursor,
              TXString("Norvaskel/Images/Controlpoints/ControlPoint_Ducting_Assigned.png"));
    // The point just before the start belongs to the joined start too.
    EXPECT_EQ(handles.Hover(Id(a), 4)->cursor,
              TXString("Norvaskel/Images/Controlpoints/ControlPoint_Ducting_Assigned.png"));
    EXPECT_EQ(handles.Hover(Id(a), 3)->cursor, TXString("Norvaskel/Images/Controlpoints/ControlPoint_Ducting.png"));
    // No control point under the cursor, or one the object does not have.
    EXPECT_EQ(handles.Hover(Id(a), -1)->mode, 0);
    // Index 9 lies past the six points, yet the lookup still gives the plain image rather than
    // failing.
    EXPECT_EQ(handles.Hover(Id(a), 9)->cursor, TXString("Norvaskel/Images/Controlpoints/ControlPoint_Ducting.png"));
}

TEST_F(PlaceholderHandlesTest, PressingAControlPointGoesOnWithTheToolFromThere) {
    const RVHandle pipe = Run({{0, 0, 1000}, {2000, 500, 1000}}, Discipline::kPiping);
    // Control point 3 sits at the pipe's end. Pressing it returns false because no drag follows,
    // and it switches to the pipe placeholder tool.
    EXPECT_FALSE(engine.Handles().Press(Id(pipe), 3)) << "a click handle: no drag follows";
    EXPECT_EQ(engine.Session().activeTool, TXString("tz_PipePlaceholder Tool"));
    auto* tool = dynamic_cast<RVFC::PluginSupport::RVToolMEPPlaceholder_EventSink*>(
        RVFC::GuardedTarget(engine.Tools().ActiveSink()));
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(tool->ClickedPoints(), (std::vector<RVPoint3D>{{2000, 500, 1000}}));
    // The tool resumes from the pressed end, {2000, 500, 1000}, and its offset of 1000 equals the
    // z of both vertices.
    EXPECT_EQ(tool->Offset(), 1000);
}

TEST_F(PlaceholderHandlesTest, AnEndHeldByAConnectorCannotBePressed) {
    const RVHandle a = Run({{0, 0, 0}, {1000, 0, 0}});
    const RVHandle b = Run({{1000, 0, 0}, {2000, 0, 0}});
    RVMEPPlaceholderObj(b, true).UpdateAssociations();
    // Joined to another placeholder only: the control point acts.
    EXPECT_FALSE(engine.Handles().Press(Id(a), 3));
    EXPECT_EQ(engine.Session().activeTool, TXString("tz_DuctPlaceholder Tool"));
    // The tool is deactivated so that the empty-tool check further down can only reflect the
    // second press.
    engine.Tools().Deactivate();

    engine.Parametrics().EnsureDefinition(doc(), "NK_DuctConnector");
    const RVHandle connector = handle(StandIn::CreateParametricObject(doc(), "NK_DuctConnector", doc().ActiveLayer()));
    PlaceholderAssociation start(a);
    // The connector is stored under key 0, `a`'s start, and Save writes the association. After
    // that, control point 2 at the start is refused before any tool starts.
    start.AddObject(connector, 0);
    start.Save();
    EXPECT_FALSE(engine.Handles().Press(Id(a), 2));
    EXPECT_TRUE(engine.Session().activeTool.IsEmpty()) << "refused before anything happened";
}

TEST_F(PlaceholderHandlesTest, DraggingAnEndMovesThatVertexOnlyAndRenewsTheTouchesInOneStep) {
    const RVHandle a = Run({{0, 0, 0}, {1000, 0, 0}});
    const RVHandle before = Run({{-500, 0, 0}, {0, 0, 0}});
    const RVHandle after = Run({{1100, 0, 0}, {1100, 800, 0}});
    RVMEPPlaceholderObj(a, true).UpdateAssociations();
    // `a`'s end at 1000 does not reach `after`, which starts at 1100, so the end list starts
    // empty.
    EXPECT_TRUE(Listed(a, 1).empty());
    const std::string start = doc().Dump();

    StandIn::HandleHost& handles = engine.Handles();
    ASSERT_TRUE(handles.Press(Id(a), 1));
    // Dragging end handle 1 by 100 carries it from 1000 to 1100, exactly onto `after`'s start.
    ASSERT_TRUE(handles.DragBy({100, 0, 0}));
    // The rubber band runs from the fixed start to the cursor.
    ASSERT_EQ(handles.Preview().size(), 1u);
    EXPECT_EQ(handles.Preview()[0], (RVLine3D{{0, 0, 0}, {1100, 0, 0}}));
    ASSERT_TRUE(handles.Release());

    // Only vertex 1 moved. The associations are then rewritten on both sides: `a` lists `after`
    // under key 1, and `after` lists `a` under key 0.
    EXPECT_EQ(World(a), (std::vector<RVPoint3D>{{0, 0, 0}, {1100, 0, 0}}));
    EXPECT_EQ(Listed(a, 0), (std::vector<int32_t>{Index(before)}));
    EXPECT_EQ(Listed(a, 1), (std::vector<int32_t>{Index(after)}));
    EXPECT_EQ(Listed(after, 0), (std::vector<int32_t>{Index(a)}));
    EXPECT_EQ(engine.Handles().ControlPoints(Id(a))[1], (RVPoint3D{1100, 0, 0}));
    // A single undo restores the dump, so the vertex move and the association rewrite were one
    // step.
    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_TRUE(doc().Dump() == start);
}

TEST_F(PlaceholderHandlesTest, AHandleBeyondThePathChangesNothing) {
    const RVHandle a = Run({{0, 0, 0}, {1000, 0, 0}});
    const std::string start = doc().Dump();
    // A negative index presses no control point: a drag of nothing.
    ASSERT_TRUE(engine.Handles().Press(Id(a), -1));
    engine.Handles().DragBy({100, 0, 0});
    ASSERT_TRUE(engine.Handles().Release());
    EXPECT_EQ(World(a), (std::vector<RVPoint3D>{{0, 0, 0}, {1000, 0, 0}}));
    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_TRUE(doc().Dump() == start);
}

// A placeholder whose path its last rebuild refused (both ends on one
// point) has no handles; pressing one asks, and asking changes nothing.
TEST_F(PlaceholderHandlesTest, PressingAHandleOfAnUnbuiltPlaceholderChangesNothing) {
    // The third vertex returns to the first, so both ends fall on one point and the rebuild
    // refuses the path.
    const RVHandle a = Run({{0, 0, 0}, {1000, 0, 0}, {0, 0, 0}});
    ASSERT_TRUE(engine.Handles().ControlPoints(Id(a)).empty());
    const std::string start = doc().Dump();
    const size_t steps = engine.Undo().History().size();
    // The press may or may not start an action. Either way, any change must sit in an undo step
    // that this test can undo.
    if (engine.Handles().Press(Id(a), 1)) {
        ASSERT_TRUE(engine.Handles().Release());
    }
    if (engine.Undo().History().size() > steps) {
        ASSERT_TRUE(engine.Undo().UndoLast());
    }
    EXPECT_TRUE(doc().Dump() == start) << "the press wrote the object outside any step";
}

class PlaceholderMenuTest : public PlaceholderHandlesTest {};

TEST_F(PlaceholderMenuTest, TheMenuOffersFiveItemsAndOnlyTheSlopeItemsChangeAnything) {
    const RVHandle a = Run({{0, 0, 1000}, {1000, 0, 900}});
    const std::vector<TXString> items = engine.ContextMenus().Items(Id(a));
    // Items 0 to 2 must leave the dump and the undo history untouched. Item 3 divides the slope
    // and item 4 applies one.
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(items[0], TXString::LoadLocalized("Global", "ContextMenu_SelectUpwards"));
    EXPECT_EQ(items[3], TXString::LoadLocalized("Global", "ContextMenu_DivideSlope"));
    const std::string start = doc().Dump();
    const size_t steps = engine.Undo().History().size();
    for (size_t i : {0, 1, 2}) ASSERT_TRUE(engine.ContextMenus().Choose(Id(a), items[i])) << i;
    EXPECT_TRUE(doc().Dump() == start);
    EXPECT_EQ(engine.Undo().History().size(), steps);
    // Applying a slope, cancelled: nothing either.
    ASSERT_TRUE(engine.ContextMenus().Choose(Id(a), items[4]));
    EXPECT_TRUE(doc().Dump() == start);
}

TEST_F(PlaceholderMenuTest, ApplyingASlopeLowersEachVertexByItsPlanRunInOneStep) {
    // This path has a vertical leg from z 1000 to 1500 at x 1000, followed by a 2000 run in y.
    const RVHandle a = Run({{0, 0, 1000}, {1000, 0, 1000}, {1000, 0, 1500}, {1000, 2000, 1000}});
    EXPECT_TRUE(RVParametricObj(a).Set(SharedParam::kSlope, -0.02));
    const std::vector<TXString> items = engine.ContextMenus().Items(Id(a));
    const std::string start = doc().Dump();
    double shown = 0;
    // The scripted dialog records field 3 as it is shown, then sets it to 2 and confirms. With a
    // stored slope of -0.02, the field shows 2, a percentage.
    engine.Dialogs().Script(StandIn::DialogScript()
                                .Check([&shown](const StandIn::DialogModel& dialog) { shown = dialog.Find(3)->real; })
                                .SetReal(3, 2)
                                .OK());
    ASSERT_TRUE(engine.ContextMenus().Choose(Id(a), items[4]));
    EXPECT_NEAR(shown, 2, 1e-12) << "a falling run shows a positive percentage";
    const std::vector<RVPoint3D> v = World(a);
    ASSERT_EQ(v.size(), 4u);
    // Each drop is measured from the start height over the plan distance. Vertex 1: 2% of 1000 =
    // 20, giving 980. Vertex 3: 2% of 3000 = 60, giving 940.
    EXPECT_NEAR(v[1].z, 1000 - 20, 1e-9);
    EXPECT_NEAR(v[2].z, 1500, 1e-9) << "the top of a vertical leg keeps its height";
    EXPECT_NEAR(v[3].z, 1000 - 60, 1e-9);
    EXPECT_EQ(engine.Undo().History().back().name, TXString::LoadLocalized("Global", "ContextMenu_ApplySlope"));
    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_TRUE(doc().Dump() == start);

    // A slope that is no number, or steeper than ten times the run, is refused.
    engine.Dialogs().Script(StandIn::DialogScript().SetReal(3, 5000).OK());
    ASSERT_TRUE(engine.ContextMenus().Choose(Id(a), items[4]));
    EXPECT_TRUE(doc().Dump() == start);
}

TEST_F(PlaceholderMenuTest, DividingTheSlopeSpreadsTheDropEvenlyAndKeepsAnAllVerticalRun) {
    // The drop of 100 is spread over a 2000 plan run. Vertex 1, at 1000 of plan, gets half of it:
    // -50.
    const RVHandle a = Run({{0, 0, 0}, {1000, 0, 0}, {2000, 0, -100}});
    std::vector<TXString> items = engine.ContextMenus().Items(Id(a));
    const std::string start = doc().Dump();
    ASSERT_TRUE(engine.ContextMenus().Choose(Id(a), items[3]));
    EXPECT_NEAR(World(a)[1].z, -50, 1e-9);
    EXPECT_NEAR(World(a)[2].z, -100, 1e-9);
    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_TRUE(doc().Dump() == start);

    // The riser has no plan run at all, so dividing keeps its heights instead of spreading them.
    const RVHandle riser = Run({{0, 500, 0}, {0, 500, 1000}, {0, 500, 3000}});
    items = engine.ContextMenus().Items(Id(riser));
    ASSERT_TRUE(engine.ContextMenus().Choose(Id(riser), items[3]));
    const std::vector<RVPoint3D> v = World(riser);
    ASSERT_EQ(v.size(), 3u);
    EXPECT_NEAR(v[1].z, 1000, 1e-9);
    EXPECT_NEAR(v[2].z, 3000, 1e-9);
}

}  // namespace
