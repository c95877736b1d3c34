#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <numbers>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ComponentDrawingFixture.h"
#include "DocumentChecks.h"
#include "Pictures.h"
#include "RecordFormats.h"
#include "Symbols.h"
#include "core/records/SharedParams.h"
#include "model/components/ComponentParams.h"
#include "model/components/RVMEPJunctionObj.h"
#include "model/connectors/RVMEPConnectorObj.h"
#include "model/equipment/RVMEPEquipmentObj.h"
#include "objects/components/CDuctComponentToolDef.h"
#include "objects/components/DuctComponent.h"
#include "rvfc/GuardedEventSinks.h"
#include "rvfc/RVParametricObj.h"
#include "rvfc/RVRecordFormatObj.h"

using namespace Norvaskel;
using RVFC::RVObjects::RVParametricObj;
using RVFC::RVObjects::RVRecordFormatObj;
using StandIn::DialogScript;

namespace {

constexpr int32_t LineToolGroupPreferences = RVFC::PluginSupport::LineToolGroup::kPreferences;
constexpr double kTaperDegrees = 20;  // the duct type's default taper angle

double Distance(const RVPoint3D& a, const RVPoint3D& b) { return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z); }

class LineToolTest : public ComponentDrawingFixture {
protected:
    StandIn::ToolHost& tools = engine.Tools();

    // The duct type's defaults, as the user sets them in the preferences.
    void Defaults(const std::map<TXString, TXString>& values, const char* type = "NK_DuctComponent") {
        ASSERT_TRUE(sdk.GetParametricDefinition(type, RVParametricDefinitionMode::kEnsure));
        RVRecordFormatObj format(type);
        for (const auto& [field, value] : values) ASSERT_TRUE(format.SetFieldText(field, value)) << field.str();
    }
    void ChooseDuctTool(const char* width = "400", const char* radius = "400") {
        Defaults({{"Width", width}, {"Height", "200"}, {"Shape", "1"}, {"Radius", radius}, {"Material", "Steel"}});
        ASSERT_TRUE(tools.Choose("tz_DuctComponent Tool"));
    }
    // The running tool's preferences dialog, the user typing the width.
    void SetWidthInPreferences(const char* width) {
        engine.Parametrics().ScriptDefaultsEdit({{"Width", width},
                                                 {"Height", "200"},
                                                 {"Shape", "1"},
                                                 {"Radius", "500"},
                                                 {"Material", "Steel"},
                                                 {"Display", "2"}});
        ASSERT_TRUE(tools.SetModeBar(LineToolGroupPreferences, 0));
    }
    // Clicks the points and finishes the line.
    void Line(std::vector<RVPoint3D> points) {
        for (const RVPoint3D& p : points) ASSERT_TRUE(tools.Click(p));
        ASSERT_TRUE(tools.Complete());
    }
    // The components of the drawing that are not parts of another.
    std::vector<RVHandle> Components() {
        std::vector<RVHandle> all;
        std::vector<RVHandle> top;
        for (RVHandle h : CollectMEPComponentHandles(all, Discipline::kDucting))
            if (sdk.GetObjectTypeCode(sdk.GetParentObject(h)) != RVObjectType::kParametric) top.push_back(h);
        return top;
    }
    std::vector<RVHandle> OfType(ComponentType type) {
        std::vector<RVHandle> out;
        for (RVHandle h : Components())
            if (RVParametricObj(h).Get(SharedParam::kComponentType).ToInteger() == ToCode(type)) out.push_back(h);
        return out;
    }
    std::vector<RVPoint3D> Path(RVHandle h) {
        RVTransformMatrix m;
        sdk.GetObjectMatrix(h, m);
        std::vector<RVPoint3D> out;
        for (const RVPoint3D& v : ReadComponentPath(h).vertices) out.push_back(m.TransformPoint(v));
        return out;
    }
    size_t Steps() { return engine.Undo().History().size(); }
    const TXString& LastStepName() { return engine.Undo().History().back().name; }
};

void ExpectPoint(const RVPoint3D& actual, const RVPoint3D& expected, const char* what) {
    EXPECT_LT(Distance(actual, expected), 1e-6)
        << what << ": (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

TEST_F(LineToolTest, ALineStraightOnFromAGroupsFreeEndLengthensTheGroupAndMakesNothing) {
    ChooseDuctTool();
    Line({{0, 0, 0}, {2000, 0, 0}});
    ASSERT_EQ(Components().size(), 1u);
    EXPECT_EQ(LastStepName(), "Create MEP Component");
    const RVHandle group = Components()[0];
    const size_t steps = Steps();

    Line({{2000, 0, 0}, {3500, 0, 0}});
    ASSERT_EQ(Components().size(), 1u) << "no new object";
    EXPECT_EQ(Components()[0], group);
    const std::vector<RVPoint3D> path = Path(group);
    ASSERT_EQ(path.size(), 2u);
    ExpectPoint(path.back(), {3500, 0, 0}, "the group's end");
    EXPECT_EQ(Steps(), steps + 1);

    // Drawn backwards onto the start, it grows at the start.
    Line({{-1000, 0, 0}, {0, 0, 0}});
    ASSERT_EQ(Components().size(), 1u);
    ExpectPoint(Path(group).front(), {-1000, 0, 0}, "the group's start");
}

TEST_F(LineToolTest, TheToolAnswersTheHostsSecondStatusAndShowsTheCrosshair) {
    ChooseDuctTool();
    ASSERT_TRUE(tools.MoveTo({500, 500, 0}));
    EXPECT_EQ(tools.CursorImage(), "Rerurevidez/Cursors/SmallCrosshair.png");
    // The line has no fixed number of points: the host's second answer is -1,
    // its first (the default handling's) the count of points.
    ASSERT_TRUE(tools.Click({0, 0, 0}));
    EXPECT_EQ(tools.Status(), -1);
    ASSERT_TRUE(tools.Click({1000, 0, 0}));
    EXPECT_EQ(tools.Status(), -1);
    ASSERT_TRUE(tools.Complete());
}

TEST_F(LineToolTest, ALineOfAnotherFamilyStraightOnIsASeparateGroup) {
    ChooseDuctTool();
    Line({{0, 0, 0}, {2000, 0, 0}});
    Defaults({{"Family", "2"}});
    ASSERT_TRUE(tools.Choose("tz_DuctComponent Tool"));
    Line({{2000, 0, 0}, {3000, 0, 0}});
    EXPECT_EQ(OfType(ComponentType::kSegmentGroup).size(), 2u);
    EXPECT_EQ(Components().size(), 2u) << "no fitting";
}

TEST_F(LineToolTest, LeavingAGroupAtAnAngleInsertsAnElbowWhoseLegsEqualItsRadius) {
    ChooseDuctTool("400", "500");
    Line({{0, 0, 0}, {2000, 0, 0}});
    const RVHandle first = Components()[0];
    Line({{2000, 0, 0}, {2000, 1500, 0}});

    const std::vector<RVHandle> elbows = OfType(ComponentType::kElbow);
    ASSERT_EQ(elbows.size(), 1u);
    const std::vector<RVPoint3D> legs = Path(elbows[0]);
    ASSERT_EQ(legs.size(), 3u);
    EXPECT_NEAR(Distance(legs[0], legs[1]), 500, 1e-6);
    EXPECT_NEAR(Distance(legs[1], legs[2]), 500, 1e-6);
    ExpectPoint(legs[1], {2000, 0, 0}, "the corner");
    ExpectPoint(Path(first).back(), {1500, 0, 0}, "the shortened group");
    std::vector<RVHandle> groups = OfType(ComponentType::kSegmentGroup);
    ASSERT_EQ(groups.size(), 2u);
    const RVHandle second = groups[0] == first ? groups[1] : groups[0];
    ExpectPoint(Path(second).front(), {2000, 500, 0}, "the new run starts one radius from the joint");
    ExpectPoint(Path(second).back(), {2000, 1500, 0}, "the new run ends where clicked");
}

TEST_F(LineToolTest, ARadiusBelowTheDuctWidthIsAskedForAndACancelLeavesNothing) {
    ChooseDuctTool("400", "0");
    Line({{0, 0, 0}, {2000, 0, 0}});
    const std::string before = doc().Dump();
    const size_t steps = Steps();
    Line({{2000, 0, 0}, {2000, 1500, 0}});  // no answer: the prompt is cancelled
    EXPECT_EQ(doc().Dump(), before) << "no elbow, no shortened group, no run";
    EXPECT_EQ(Steps(), steps);

    engine.Dialogs().Script(DialogScript().SetReal(3, 300).OK());  // below 400: asked again
    engine.Dialogs().Script(DialogScript().SetReal(3, 450).OK());
    Line({{2000, 0, 0}, {2000, 1500, 0}});
    ASSERT_EQ(OfType(ComponentType::kElbow).size(), 1u);
    const std::vector<RVPoint3D> legs = Path(OfType(ComponentType::kElbow)[0]);
    EXPECT_NEAR(Distance(legs[0], legs[1]), 450, 1e-6);
}

TEST_F(LineToolTest, LeavingAnElbowAtAnAngleKeepsItAndPushesTheNewRunBeyondTheJoint) {
    ChooseDuctTool("400", "500");
    Line({{0, 0, 0}, {2000, 0, 0}});
    Line({{2000, 0, 0}, {2000, 1500, 0}});
    const RVHandle elbow = OfType(ComponentType::kElbow)[0];
    const std::vector<RVPoint3D> legs = Path(elbow);
    // The elbow's free ends: take both runs away.
    for (RVHandle g : OfType(ComponentType::kSegmentGroup)) ASSERT_TRUE(sdk.DeleteObject(g, 0));

    // Joined at its end: the segment there (its second leg) is its direction.
    Line({{2000, 500, 0}, {3500, 500, 0}});
    ASSERT_EQ(OfType(ComponentType::kElbow).size(), 2u);
    EXPECT_EQ(Path(elbow), legs) << "the elbow keeps its length";
    std::vector<RVHandle> groups = OfType(ComponentType::kSegmentGroup);
    ASSERT_EQ(groups.size(), 1u);
    ExpectPoint(Path(groups[0]).front(), {2500, 1000, 0}, "pushed one radius along the elbow and one along the run");
    ExpectPoint(Path(groups[0]).back(), {3500, 1000, 0}, "and keeps its length");

    // Joined at its start: the segment there (its first leg), not its last.
    Line({{1500, -1500, 0}, {1500, 0, 0}});
    ASSERT_EQ(OfType(ComponentType::kElbow).size(), 3u);
    bool found = false;
    for (RVHandle e : OfType(ComponentType::kElbow)) {
        const std::vector<RVPoint3D> p = Path(e);
        found |= Distance(p[0], {1500, 0, 0}) < 1e-6 && Distance(p[1], {1000, 0, 0}) < 1e-6 &&
                 Distance(p[2], {1000, -500, 0}) < 1e-6;
    }
    EXPECT_TRUE(found) << "the new elbow continues the first leg backwards";
}

TEST_F(LineToolTest, NoRoomForTheElbowShowsTheAlertAndLeavesNothing) {
    ChooseDuctTool("400", "500");
    Line({{0, 0, 0}, {2000, 0, 0}});
    const std::string before = doc().Dump();
    const size_t alerts = engine.Alerts().Entries().size();
    Line({{2000, 0, 0}, {2000, 400, 0}});  // shorter than the radius
    EXPECT_EQ(doc().Dump(), before);
    EXPECT_EQ(engine.Alerts().Entries().size(), alerts + 1);
}

TEST_F(LineToolTest, ContinuingWithAnotherWidthInsertsATransitionOfTheTaperLength) {
    ChooseDuctTool("400");
    Line({{0, 0, 0}, {2000, 0, 0}});
    Defaults({{"Width", "300"}});
    ASSERT_TRUE(tools.Choose("tz_DuctComponent Tool"));
    Line({{2000, 0, 0}, {4000, 0, 0}});

    const double length = (std::abs(400.0 - 300.0) / 2) / std::tan(kTaperDegrees * std::numbers::pi / 180);
    const std::vector<RVHandle> transitions = OfType(ComponentType::kTransition);
    ASSERT_EQ(transitions.size(), 1u);
    const std::vector<RVPoint3D> taper = Path(transitions[0]);
    ASSERT_EQ(taper.size(), 2u);
    ExpectPoint(taper[0], {2000, 0, 0}, "the transition starts at the joint");
    EXPECT_NEAR(Distance(taper[0], taper[1]), length, 1e-6);
    EXPECT_EQ(RVParametricObj(transitions[0]).Get(SharedParam::kWidthText), "400");
    EXPECT_EQ(RVParametricObj(transitions[0]).Get(ComponentParam::kEndWidth), "300");
    const std::vector<RVHandle> groups = OfType(ComponentType::kSegmentGroup);
    ASSERT_EQ(groups.size(), 2u);
    const std::vector<RVPoint3D> run = Path(groups[1]);
    ExpectPoint(run.front(), {2000 + length, 0, 0}, "the run shifted by the taper");
    EXPECT_NEAR(Distance(run.front(), run.back()), 2000, 1e-6) << "and keeps its length";

    // A line of another width from the run's start back onto the transition:
    // that transition is re-sized, no second one is made.
    Defaults({{"Width", "200"}});
    ASSERT_TRUE(tools.Choose("tz_DuctComponent Tool"));
    const double shorter = (std::abs(400.0 - 200.0) / 2) / std::tan(kTaperDegrees * std::numbers::pi / 180);
    const RVHandle run300 = groups[1];
    // Take the 300 run away, so the new line continues the transition's end.
    ASSERT_TRUE(sdk.DeleteObject(run300, 0));
    Line({{2000 + length, 0, 0}, {4000, 0, 0}});
    ASSERT_EQ(OfType(ComponentType::kTransition).size(), 1u);
    EXPECT_EQ(RVParametricObj(transitions[0]).Get(ComponentParam::kEndWidth), "200");
    EXPECT_NEAR(Distance(Path(transitions[0])[0], Path(transitions[0])[1]), shorter, 1e-6);
}

TEST_F(LineToolTest, ALineOntoATransitionsStartResizesItAndWhatIsJoinedAtItsFarEndFollows) {
    ChooseDuctTool("400");
    Line({{0, 0, 0}, {2000, 0, 0}});
    const RVHandle run400 = Components()[0];
    Defaults({{"Width", "300"}});
    ASSERT_TRUE(tools.Choose("tz_DuctComponent Tool"));
    Line({{2000, 0, 0}, {4000, 0, 0}});
    const RVHandle transition = OfType(ComponentType::kTransition).at(0);
    // Take the 400 run away, so a new line joins the transition's start.
    ASSERT_TRUE(sdk.DeleteObject(run400, 0));

    Defaults({{"Width", "500"}});
    ASSERT_TRUE(tools.Choose("tz_DuctComponent Tool"));
    Line({{2000, 0, 0}, {0, 0, 0}});
    const double length = (std::abs(500.0 - 300.0) / 2) / std::tan(kTaperDegrees * std::numbers::pi / 180);
    ASSERT_EQ(OfType(ComponentType::kTransition).size(), 1u);
    EXPECT_EQ(RVParametricObj(transition).Get(SharedParam::kWidthText), "500");
    const std::vector<RVPoint3D> taper = Path(transition);
    ASSERT_EQ(taper.size(), 2u);
    ExpectPoint(taper[0], {2000, 0, 0}, "the joined start stays");
    ExpectPoint(taper[1], {2000 + length, 0, 0}, "the end moves to the taper length");
    for (RVHandle group : OfType(ComponentType::kSegmentGroup)) {
        const std::vector<RVPoint3D> run = Path(group);
        if (RVParametricObj(group).Get(SharedParam::kWidthText) == TXString("300"))
            ExpectPoint(run.front(), taper[1], "the run beyond follows the end");
        else
            ExpectPoint(run.front(), {2000, 0, 0}, "the new run starts at the joint");
    }
    for (RVHandle h : Components()) {
        Discipline discipline = Discipline::kNone;
        ComponentType type = ComponentType::kUnknown;
        EXPECT_FALSE(CreateMEPComponentObj(h, discipline, type)->FindConnectedNeighbours().empty());
    }
}

TEST_F(LineToolTest, ALineEndingOnTheMiddleOfAGroupSplitsItAroundAJunction) {
    ChooseDuctTool("400");
    Line({{0, 0, 0}, {4000, 0, 0}});
    const RVHandle main = Components()[0];
    Defaults({{"Width", "200"}});
    ASSERT_TRUE(tools.Choose("tz_DuctComponent Tool"));
    engine.Dialogs().Script(DialogScript().SetReal(3, 300).OK());
    Line({{2000, 2000, 0}, {2000, 0, 0}});

    const std::vector<RVHandle> junctions = OfType(ComponentType::kJunction);
    ASSERT_EQ(junctions.size(), 1u);
    const std::vector<RVPoint3D> run = Path(junctions[0]);
    ExpectPoint(run[0], {1700, 0, 0}, "junction run start");
    ExpectPoint(run[1], {2300, 0, 0}, "junction run end");
    const RVFC::RVObjects::RVMEPJunctionObj junction(junctions[0]);
    ASSERT_EQ(junction.Legs().size(), 1u);
    ExpectPoint(junction.Legs()[0].Direction, {0, 1, 0}, "the leg points at the branch");
    ExpectPoint(Path(main).back(), {1700, 0, 0}, "the split group ends at the junction");
    std::vector<RVHandle> groups = OfType(ComponentType::kSegmentGroup);
    ASSERT_EQ(groups.size(), 3u);
    bool rest = false;
    bool branch = false;
    for (RVHandle g : groups) {
        const std::vector<RVPoint3D> p = Path(g);
        rest |= Distance(p.front(), {2300, 0, 0}) < 1e-6 && Distance(p.back(), {4000, 0, 0}) < 1e-6;
        branch |= Distance(p.front(), {2000, 2000, 0}) < 1e-6 && Distance(p.back(), {2000, 300, 0}) < 1e-6;
    }
    EXPECT_TRUE(rest) << "the remainder runs from the junction to the old end";
    EXPECT_TRUE(branch) << "the branch is pulled back by the radius";
}

TEST_F(LineToolTest, ModeBarOffsetsFollowTheAlignmentAndTheSize) {
    ChooseDuctTool("400");
    auto* sink =
        dynamic_cast<RVFC::PluginSupport::RVToolDefault3DLine_EventSink*>(RVFC::GuardedTarget(tools.ActiveSink()));
    ASSERT_NE(sink, nullptr);
    ASSERT_EQ(tools.ModeBar().size(), 6u);
    EXPECT_EQ(tools.HelpTexts().size(), 8u);
    EXPECT_FALSE(tools.Group(2)->enabled) << "centred: no side offset";
    EXPECT_FALSE(tools.TypeInModeBar(2, "100"));

    ASSERT_TRUE(tools.SetModeBar(1, 0));  // left
    EXPECT_TRUE(tools.Group(2)->enabled);
    EXPECT_EQ(sink->HorizontalAdjustment(), 200);
    ASSERT_TRUE(tools.TypeInModeBar(2, "50"));
    EXPECT_EQ(sink->TotalHorizontalOffset(), 250);
    ASSERT_TRUE(tools.SetModeBar(1, 1));  // back to centre: the typed offset stays for later
    EXPECT_EQ(sink->HorizontalAdjustment(), 0);
    EXPECT_FALSE(tools.Group(2)->enabled);

    ASSERT_TRUE(tools.SetModeBar(3, 2));  // invert: half the inner height
    EXPECT_EQ(sink->VerticalAdjustment(), 99);
    ASSERT_TRUE(tools.SetModeBar(3, 3));  // bottom: half the outer height
    EXPECT_EQ(sink->VerticalAdjustment(), 100);
    ASSERT_TRUE(tools.TypeInModeBar(5, "2"));
    EXPECT_EQ(sink->Slope(), 2);

    // A centred line is not moved sideways; the bottom alignment lowers it.
    ASSERT_TRUE(tools.SetModeBar(3, 1));
    Line({{0, 0, 0}, {1000, 0, 0}});
    const std::vector<RVPoint3D> path = Path(Components()[0]);
    EXPECT_NEAR(path.front().y, 0, 1e-9);
    EXPECT_LT(path.back().z, 0) << "the slope lets the level line fall";
}

// A terminal at (1000, 1000) with one duct connector 100 along x whose
// axis points along +x.
class LineToolHotSpotTest : public LineToolTest {
protected:
    RVHandle Terminal() {
        engine.Parametrics().EnsureDefinition(doc(), "NK_AirTerminal");
        const StandIn::ObjectId id = StandIn::CreateParametricObject(doc(), "NK_AirTerminal", doc().ActiveLayer());
        doc().Edit(id)->matrix = StandIn::PlacementAt({1000, 1000, 0}, 0);
        const RVHandle group = sdk.CreateEmptyGroup();
        engine.Parametrics().EnsureDefinition(doc(), "NK_DuctConnector");
        const StandIn::ObjectId c = StandIn::CreateParametricObject(doc(), "NK_DuctConnector", engine.Resolve(group));
        RVTransformMatrix axis;
        axis.row1 = {0, 0, -1};
        axis.row3 = {1, 0, 0};
        axis.offset = {100, 0, 0};
        doc().Edit(c)->matrix = axis;
        sdk.SetParametricProfileGroup(handle(id), group);
        return handle(id);
    }
};

TEST_F(LineToolHotSpotTest, TheDuctToolOffersItsConnectorsAsHotSpotsWhileItRuns) {
    Terminal();
    ChooseDuctTool();
    ASSERT_EQ(tools.HotSpots().size(), 1u);
    const StandIn::ToolHotSpot& spot = tools.HotSpots().begin()->second;
    ExpectPoint(spot.location, {1100, 1000, 0}, "hot spot");
    EXPECT_EQ(spot.cursorImage, "Rerurevidez/Cursors/HandIndicating.png");
    EXPECT_EQ(spot.data, 0);
    EXPECT_EQ(tools.Snaps().size(), 1u);

    // On the hot spot the connector's axis is drawn, 500 long.
    ASSERT_TRUE(tools.MoveTo({1101, 1000, 0}));
    ASSERT_EQ(tools.Preview().size(), 1u);
    ExpectPoint(tools.Preview()[0].end, {1600, 1000, 0}, "axis end");
    ASSERT_TRUE(tools.MoveTo({3000, 3000, 0}));
    EXPECT_TRUE(tools.Preview().empty());
    EXPECT_EQ(tools.Message(), " ");

    // The pipe tool has none; leaving the duct tool gave its own back.
    ASSERT_TRUE(tools.Choose("tz_PipeComponent Tool"));
    EXPECT_TRUE(tools.HotSpots().empty());
    EXPECT_TRUE(tools.Snaps().empty());
}

TEST_F(LineToolHotSpotTest, AFirstClickOnAConnectorLeavesAlongItsAxisWhenTheToolSaysSo) {
    Terminal();
    Defaults({{"ConstraintConnectorDirection", "1"}});
    ChooseDuctTool();
    ASSERT_TRUE(tools.Click({1100, 1000, 0}));
    ExpectPoint(tools.PointConstraint(), {1, 0, 0}, "the host keeps the next point on the axis");
    ASSERT_TRUE(tools.Click({3000, 1400, 0}));
    ExpectPoint(tools.Clicks()[1], {3000, 1000, 0}, "the second point");
    ASSERT_TRUE(tools.Complete());
    ASSERT_EQ(Components().size(), 1u);
    const std::vector<RVPoint3D> path = Path(Components()[0]);
    ExpectPoint(path.front(), {1100, 1000, 0}, "run start");
    ExpectPoint(path.back(), {3000, 1000, 0}, "run end");
}

TEST_F(LineToolHotSpotTest, ARunStartedOnARoundConnectorTakesTheFirstSizeThatFitsIt) {
    const RVHandle terminal = Terminal();
    std::vector<RVHandle> connectors;
    RVMEPEquipmentObj(terminal).GetConnectorHandles(connectors, Discipline::kNone);
    ASSERT_EQ(connectors.size(), 1u);
    const RVHandle connector = connectors[0];
    EXPECT_TRUE(RVParametricObj(connector).Set(SharedParam::kShape, "0"));
    EXPECT_TRUE(RVParametricObj(connector).Set(SharedParam::kRadius, 140));
    Defaults({{"InheritConnectorSettings", "1"}});
    ChooseDuctTool("400");
    Line({{1100, 1000, 0}, {3000, 1000, 0}});
    ASSERT_EQ(Components().size(), 1u);
    EXPECT_EQ(RVParametricObj(Components()[0]).Get(SharedParam::kWidthText), "300") << "inner 298 holds 280";
    EXPECT_EQ(RVParametricObj(Components()[0]).Get(SharedParam::kShape), "0");
}

TEST_F(LineToolTest, AScriptedSessionDrawsABranchedRunThatUndoesStepByStepAndReopensJoined) {
    std::vector<std::string> states{doc().Dump()};
    std::vector<TXString> names;
    const auto gesture = [&](auto&& act) {
        const size_t steps = Steps();
        act();
        if (Steps() == steps) return;
        ASSERT_EQ(Steps(), steps + 1) << "one step per gesture";
        states.push_back(doc().Dump());
        names.push_back(LastStepName());
    };
    const auto setWidth = [&](const char* width) { gesture([&] { SetWidthInPreferences(width); }); };

    gesture([&] { ASSERT_TRUE(tools.Choose("tz_DuctComponent Tool")); });
    setWidth("400");
    gesture([&] { Line({{0, 0, 0}, {5000, 0, 0}, {5000, 3000, 0}}); });
    setWidth("300");
    gesture([&] { Line({{5000, 3000, 0}, {5000, 6000, 0}}); });
    setWidth("200");
    engine.Dialogs().Script(DialogScript().SetReal(3, 300).OK());
    gesture([&] { Line({{7000, 4500, 0}, {5000, 4500, 0}}); });
    gesture([&] { ASSERT_TRUE(tools.Deactivate()); });

    EXPECT_EQ(names.back(), "Create MEP Component");
    EXPECT_EQ(OfType(ComponentType::kSegmentGroup).size(), 4u);
    EXPECT_EQ(OfType(ComponentType::kTransition).size(), 1u);
    EXPECT_EQ(OfType(ComponentType::kJunction).size(), 1u);
    EXPECT_EQ(Components().size(), 6u);
    EXPECT_TRUE(DrawPictures(engine, "line-tool-branched-run"));

    // A look at the plan.
    const char* keep = std::getenv("NK_RUN_OUTPUT");
    const TempFolder temp;
    const std::filesystem::path folder = keep ? std::filesystem::path(keep) : temp.path();
    std::filesystem::create_directories(folder);
    std::string error;
    ASSERT_TRUE(engine.SaveDocument(folder / "session.rvdoc", error)) << error;
    const std::string plan = fmt::format("'{}' plan '{}' '{}' >/dev/null", NK_RVHOST,
                                         (folder / "session.rvdoc").string(), (folder / "session.svg").string());
    ASSERT_EQ(std::system(plan.c_str()), 0);
    std::ifstream svg(folder / "session.svg");
    const std::string drawing((std::istreambuf_iterator<char>(svg)), std::istreambuf_iterator<char>());
    EXPECT_NE(drawing.find("<path"), std::string::npos) << "the run shows in plan";

    // Each step undone gives back the drawing before it, down to the empty one.
    for (size_t i = states.size() - 1; i > 0; --i) {
        ASSERT_TRUE(engine.Undo().UndoLast()) << names[i - 1].str();
        ASSERT_TRUE(doc().Dump() == states[i - 1]) << "undoing " << names[i - 1].str();
    }
    EXPECT_TRUE(Components().empty());

    // The saved drawing reopens with every joint: 10 ends meet another.
    ASSERT_TRUE(engine.OpenDocument(folder / "session.rvdoc", error)) << error;
    std::map<ComponentType, size_t> joints;
    size_t total = 0;
    for (RVHandle h : Components()) {
        Discipline discipline = Discipline::kNone;
        ComponentType type = ComponentType::kUnknown;
        const auto wrapper = CreateMEPComponentObj(h, discipline, type);
        ASSERT_TRUE(wrapper);
        const size_t found = wrapper->FindConnectedNeighbours().size();
        joints[type] += found;
        total += found;
    }
    EXPECT_EQ(Components().size(), 6u);
    EXPECT_EQ(total, 10u);
    EXPECT_EQ(joints[ComponentType::kJunction], 3u);
    EXPECT_EQ(joints[ComponentType::kTransition], 2u);
}

// Each component of the drawing with what it is joined to, by kind and
// place, so that drawings can be compared across a reopening.
std::multiset<std::string> Joints(const std::vector<RVHandle>& components) {
    const auto place = [](ComponentType type, const RVPolygon3D& path, const RVTransformMatrix& matrix) {
        std::ostringstream out;
        out << ToCode(type);
        for (const RVPoint3D& v : path.vertices) {
            const RVPoint3D p = matrix.TransformPoint(v);
            out << " (" << std::lround(p.x) << "," << std::lround(p.y) << "," << std::lround(p.z) << ")";
        }
        return out.str();
    };
    std::multiset<std::string> joints;
    for (RVHandle h : components) {
        Discipline discipline = Discipline::kNone;
        ComponentType type = ComponentType::kUnknown;
        const auto wrapper = CreateMEPComponentObj(h, discipline, type);
        if (!wrapper) continue;
        RVPolygon3D path;
        wrapper->GetPath3D(path, false);
        const std::string own = place(type, path, wrapper->GetMatrix());
        for (const ComponentConnection& c : wrapper->FindConnectedNeighbours())
            joints.insert(own + " -> " + place(c.OtherComponentType, c.Path, c.Matrix));
    }
    return joints;
}

TEST_F(LineToolTest, ASessionOfDrawingPaneEditsAndAHandleTurnUndoesToTheEmptyDrawingAndReopensJoined) {
    std::vector<std::string> states{doc().Dump()};
    std::vector<TXString> names;
    const auto gesture = [&](auto&& act) {
        const size_t steps = Steps();
        act();
        if (Steps() == steps) {
            EXPECT_TRUE(doc().Dump() == states.back()) << "a change outside any step";
            return;
        }
        ASSERT_EQ(Steps(), steps + 1) << "one step per gesture";
        states.push_back(doc().Dump());
        names.push_back(LastStepName());
    };
    const auto setWidth = [&](const char* width) { gesture([&] { SetWidthInPreferences(width); }); };

    // An L of 400 with an elbow, going on at 300 through a transition, and
    // a branch of 200 joined through a junction.
    gesture([&] { ASSERT_TRUE(tools.Choose("tz_DuctComponent Tool")); });
    setWidth("400");
    gesture([&] { Line({{0, 0, 0}, {5000, 0, 0}}); });
    gesture([&] { Line({{5000, 0, 0}, {5000, 3000, 0}}); });
    setWidth("300");
    gesture([&] { Line({{5000, 3000, 0}, {5000, 6000, 0}}); });
    setWidth("200");
    engine.Dialogs().Script(DialogScript().SetReal(3, 300).OK());
    gesture([&] { Line({{7000, 4500, 0}, {5000, 4500, 0}}); });
    gesture([&] { ASSERT_TRUE(tools.Deactivate()); });
    ASSERT_EQ(OfType(ComponentType::kElbow).size(), 1u);
    ASSERT_EQ(OfType(ComponentType::kTransition).size(), 1u);
    ASSERT_EQ(OfType(ComponentType::kJunction).size(), 1u);

    // The first group's width, typed in the Object Info pane.
    RVHandle first = nullptr;
    for (RVHandle h : OfType(ComponentType::kSegmentGroup))
        if (std::abs(Path(h).front().y) < 1e-6 && std::abs(Path(h).back().y) < 1e-6) first = h;
    ASSERT_NE(first, nullptr);
    CProvider_DuctComponent pane;
    gesture([&] { ASSERT_TRUE(engine.Panes().Show(engine.Resolve(first), &pane)); });
    gesture([&] { ASSERT_TRUE(engine.Panes().Choose(pane.GetWidgetID("Width"), "500")); });
    EXPECT_EQ(RVParametricObj(first).Get(SharedParam::kWidthText), TXString("500"));

    // The elbow's second leg, turned by its handle to point down.
    const RVHandle elbow = OfType(ComponentType::kElbow)[0];
    const std::vector<RVPoint3D> legs = Path(elbow);
    ASSERT_EQ(legs.size(), 3u);
    gesture([&] {
        ASSERT_TRUE(engine.Handles().Press(engine.Resolve(elbow), 2));
        ASSERT_TRUE(engine.Handles().DragTo({legs[1].x, legs[1].y - 2000, 0}));
        ASSERT_TRUE(engine.Handles().Release());
    });
    ASSERT_EQ(Path(elbow).size(), 3u);
    EXPECT_LT(Path(elbow)[2].y, legs[1].y) << "the second leg points down";
    EXPECT_EQ(names.back(), "Edit Handle");

    const std::multiset<std::string> joints = Joints(Components());
    EXPECT_FALSE(joints.empty());
    EXPECT_TRUE(DrawPictures(engine, "duct-run-elbow-junction-transition"));
    const TempFolder folder;
    std::string error;
    ASSERT_TRUE(engine.SaveDocument(folder.path() / "session.rvdoc", error)) << error;

    // Each step undone gives back the drawing before it, down to the empty one.
    for (size_t i = states.size() - 1; i > 0; --i) {
        ASSERT_TRUE(engine.Undo().UndoLast()) << names[i - 1].str();
        ASSERT_TRUE(doc().Dump() == states[i - 1]) << "undoing " << names[i - 1].str();
    }
    EXPECT_TRUE(Components().empty());

    ASSERT_TRUE(engine.OpenDocument(folder.path() / "session.rvdoc", error)) << error;
    EXPECT_EQ(Joints(Components()), joints);
}

}  // namespace
