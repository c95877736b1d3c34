#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>

#include "DocumentChecks.h"
#include "Pictures.h"
#include "RecordFormats.h"
#include "ResourceFolderFixture.h"
#include "Symbols.h"
#include "core/host/UndoScope.h"
#include "core/records/ComponentCodes.h"
#include "core/records/SharedParams.h"
#include "model/connectors/ConnectorParams.h"
#include "model/connectors/RVMEPConnectorObj.h"
#include "model/placeholders/IMEPPlaceholderSupport.h"
#include "model/placeholders/PlaceholderAssociation.h"
#include "model/placeholders/RVMEPPlaceholderObj.h"
#include "model/systems/ObjectAssociation.h"
#include "objects/placeholders/RVToolMEPPlaceholder_EventSink.h"
#include "rvfc/GuardedEventSinks.h"
#include "rvfc/RVCOMPtr.h"
#include "rvfc/RVParametricObj.h"
#include "rvfc/SDKLayer.h"
#include "sdk/SDKHostSettings.h"
#include "sdk/SDKUndo.h"
#include "settings/DocumentSettingsCheck.h"
#include "settings/FamilyTypes.h"
#include "settings/FeedbackColors.h"
#include "settings/IMEPMaterialSupport.h"

using namespace Norvaskel;
using RerureVidez::Objects::IMEPPlaceholderSupport;
using RVFC::PluginSupport::RVToolMEPPlaceholder_EventSink;
using RVFC::RVObjects::RVParametricObj;

namespace {

// The host picks tools by this name. The hot-spot test also picks the pipe and cable carrier tools
// by their own names.
constexpr const char* kTool = "tz_DuctPlaceholder Tool";

// Each test gets a fresh document with the Steel and Split catalogue saved, Steel as the default
// material and the ducting family types loaded.
class PlaceholderToolTest : public ResourceFolderFixture {
protected:
    PlaceholderToolTest() {
        VerifyDocumentSettings();
        std::filesystem::create_directories(temp.path() / "Norvaskel" / "Ducting - Materials");
        const RVFC::RVCOMPtr<RerureVidez::Objects::IMEPMaterialSupport> materials(
            RerureVidez::Objects::IMEPMaterialSupport::kID);
        MaterialRecord steel;
        steel.Name = "Steel";
        // Steel gets the nominal sizes 100, 200, 300 and 400 and leaves UseAsWidth and UseAsHeight
        // at their defaults. These four sizes are what the mode bar test expects as the Width
        // choices.
        for (int size = 100; size <= 400; size += 100) {
            DimensionRecord d;
            d.Nominal = TXString::FromInteger(size);
            steel.Dimensions.push_back(d);
        }
        EXPECT_TRUE(materials->SaveMaterials(ToCode(Discipline::kDucting), {steel, Split()}));
        SetDefault("Material", "Steel");
        LoadFamilyTypes(Discipline::kDucting);  // reading them first makes their format
    }

    // Writes a default on the type's definition. Tests deactivate and re-choose the tool after
    // calling this so that the tool reads the changed default at activation.
    void SetDefault(const char* field, const TXString& text) {
        const RVHandle definition = sdk.GetParametricDefinition("NK_DuctPlaceholder", 2);
        sdk.SetFieldText(definition, sdk.FindField(definition, field), text);
    }

    // Widths 15, 20, 25 and heights 30, 40, each for one direction only.
    static MaterialRecord Split() {
        MaterialRecord split;
        split.Name = "Split";
        for (int size : {15, 20, 25, 30, 40}) {
            DimensionRecord d;
            d.Nominal = TXString::FromInteger(size);
            // The split falls at 30: 15, 20 and 25 are widths only, while 30 and 40 are heights
            // only. The mode bar test expects exactly these two lists.
            d.UseAsWidth = size < 30;
            d.UseAsHeight = size >= 30;
            split.Dimensions.push_back(d);
        }
        return split;
    }

    // Makes an open 3D polygon and turns it into a ducting placeholder. The family is set to "0",
    // the tool's own family, unless a test passes another one such as "1".
    RVHandle Existing(std::vector<RVPoint3D> points, const char* family = "0") {
        const RVHandle path = sdk.CreatePolygon3D({std::move(points), false});
        const RVHandle made = CreateMEPPlaceholderOnPath(path, Discipline::kDucting);
        EXPECT_TRUE(RVParametricObj(made).Set(SharedParam::kFamily, family));
        return made;
    }
    // Only valid while a placeholder tool is the active tool, because it dereferences the cast
    // result directly.
    RVToolMEPPlaceholder_EventSink& Tool() {
        return *dynamic_cast<RVToolMEPPlaceholder_EventSink*>(RVFC::GuardedTarget(engine.Tools().ActiveSink()));
    }
    // Returns the path's vertices in world coordinates, offset included. A run drawn at z 0 with
    // offset 500 therefore reads back at z 500.
    std::vector<RVPoint3D> World(RVHandle object) {
        RVPolygon3D path;
        RVMEPPlaceholderObj(object, true).GetPath3D(path, true);
        return path.vertices;
    }
    std::vector<RVHandle> Placeholders() { return CollectMEPPlaceholderHandles(Discipline::kDucting); }
    // Clicks each point in turn, then completes the run. In a gtest helper that returns void, a
    // failed ASSERT only leaves the helper, not the calling test.
    void Draw(const std::vector<RVPoint3D>& clicks) {
        for (const RVPoint3D& click : clicks) ASSERT_TRUE(engine.Tools().Click(click));
        ASSERT_TRUE(engine.Tools().Complete());
    }
    RVHandle Definition() { return sdk.GetParametricDefinition("NK_DuctPlaceholder", 0); }
    TXString Default(const char* field) {
        TXString text;
        sdk.GetFieldText(Definition(), sdk.FindField(Definition(), field), text);
        return text;
    }

    // An air terminal at `at` with one connector of that type 100 along its
    // x axis, the connector's axis pointing along +x.
    RVHandle Terminal(const RVPoint3D& at, const char* connectorType = "NK_DuctConnector") {
        // The definitions are made sure of before the objects are created. Without the connector
        // type's definition, the connector's parametric object could not be made.
        engine.Parametrics().EnsureDefinition(doc(), "NK_AirTerminal");
        const StandIn::ObjectId id = StandIn::CreateParametricObject(doc(), "NK_AirTerminal", doc().ActiveLayer());
        doc().Edit(id)->matrix = StandIn::PlacementAt(at, 0);
        // The connector is created inside an empty group, and that group becomes the terminal's
        // profile group.
        const RVHandle group = sdk.CreateEmptyGroup();
        engine.Parametrics().EnsureDefinition(doc(), connectorType);
        const StandIn::ObjectId c = StandIn::CreateParametricObject(doc(), connectorType, engine.Resolve(group));
        // Rows 1 and 3 turn the connector's own axis onto +x. The offset of 100 puts the
        // connector, and its hot spot, 100 along x from the terminal: a terminal at (1000, 1000,
        // 0) gives (1100, 1000, 0), as the hot-spot tests expect.
        RVTransformMatrix axis;
        axis.row1 = {0, 0, -1};
        axis.row3 = {1, 0, 0};
        axis.offset = {100, 0, 0};
        doc().Edit(c)->matrix = axis;
        sdk.SetParametricProfileGroup(handle(id), group);
        // Overwritten by each call, so it holds the connector of the terminal made last. The
        // joined-connector test reads it straight after making the terminal it wants.
        m_connector = handle(c);
        return handle(id);
    }
    // Internal indices of the objects associated with `object` under `key`. Tests compare them
    // with Index() and do not compare handles.
    std::vector<int32_t> Listed(RVHandle object, int32_t key) { return PlaceholderAssociation(object).GetIndices(key); }
    int32_t Index(RVHandle object) { return sdk.GetObjectInternalIndex(object); }
    // Plain Euclidean 3D length. The axis test compares this span with 500 or 800.
    static double Span(const RVLine3D& line) {
        return std::sqrt(std::pow(line.end.x - line.start.x, 2) + std::pow(line.end.y - line.start.y, 2) +
                         std::pow(line.end.z - line.start.z, 2));
    }

    HostSDK& sdk = engine.SDK();
    RVHandle m_connector = nullptr;
};

// The status tracks how many points the current run holds: one click gives kOnePoint and a second
// gives kSeveralPoints. After Complete, the next click counts as the first point of a new run.
TEST_F(PlaceholderToolTest, TheStatusTellsOneClickedPointFromSeveralAndStartsOverAfterARun) {
    StandIn::ToolHost& tools = engine.Tools();
    ASSERT_TRUE(tools.Choose(kTool));
    ASSERT_TRUE(tools.Click({0, 0, 0}));
    EXPECT_EQ(tools.Status(), RVToolStatus::kOnePoint);
    ASSERT_TRUE(tools.Click({1000, 0, 0}));
    EXPECT_EQ(tools.Status(), RVToolStatus::kSeveralPoints);
    ASSERT_TRUE(tools.Complete());
    ASSERT_TRUE(tools.Click({0, 2000, 0}));
    EXPECT_EQ(tools.Status(), RVToolStatus::kOnePoint) << "the finished run's points are gone";
}

// The mode bar groups are numbered from 1 here: Width, Height, Offset, the slope edit field and
// the Options button, five in all.
TEST_F(PlaceholderToolTest, TheModeBarListsTheMaterialsSizesAndStoresTheChoiceAsTheTypesDefault) {
    StandIn::ToolHost& tools = engine.Tools();
    ASSERT_TRUE(tools.Choose(kTool));
    ASSERT_EQ(tools.ModeBar().size(), 5u);
    EXPECT_EQ(tools.Group(1)->label, "Width");
    EXPECT_EQ(tools.Group(1)->choices, (std::vector<TXString>{"100", "200", "300", "400"}));
    EXPECT_EQ(tools.Group(3)->label, "Offset");
    EXPECT_EQ(tools.Group(4)->kind, StandIn::ModeBarKind::kEditField);
    EXPECT_EQ(tools.HelpTexts().size(), 8u);
    // The type's default shape is round: no height until the next click.
    EXPECT_FALSE(tools.Group(2)->enabled);
    EXPECT_EQ(Tool().CurrentMaterial().Name, TXString("Steel"));

    // Choice 2 of {100, 200, 300, 400} counting from 0 is "300". The choice is written straight
    // into the type's Width default, and the Material default stays Steel.
    ASSERT_TRUE(tools.SetModeBar(1, 2));
    EXPECT_EQ(Default("Width"), TXString("300"));
    EXPECT_EQ(Default("Material"), TXString("Steel"));
    EXPECT_EQ(tools.Group(1)->value, 2);
    tools.Click({0, 0, 0});
    EXPECT_TRUE(tools.Group(2)->enabled);

    // A material whose sizes serve one direction each.
    SetDefault("Material", "Split");
    // Deactivating and choosing the tool again makes it read the new Material default.
    tools.Deactivate();
    ASSERT_TRUE(tools.Choose(kTool));
    EXPECT_EQ(tools.Group(1)->choices, (std::vector<TXString>{"15", "20", "25"}));
    EXPECT_EQ(tools.Group(2)->choices, (std::vector<TXString>{"30", "40"}));
    const TXString width = Tool().CurrentSection().Width.Nominal;
    EXPECT_EQ(width, TXString("15")) << "300 is no size of this material: its first width";
    tools.Click({0, 0, 0});
    // Choice 1 of Split's heights {30, 40} is "40". Setting the height leaves the width default
    // where the reactivation put it.
    ASSERT_TRUE(tools.SetModeBar(2, 1));
    EXPECT_EQ(Default("Height"), TXString("40"));
    EXPECT_EQ(Tool().CurrentSection().Height.Nominal, TXString("40"));
    EXPECT_EQ(Default("Width"), width);

    // A material the catalogue does not hold: its first material.
    SetDefault("Material", "Brass");
    tools.Deactivate();
    ASSERT_TRUE(tools.Choose(kTool));
    EXPECT_EQ(Tool().CurrentMaterial().Name, TXString("---"));
}

// Placeholders lie at z 500, 1200 and 500. The offset list has four entries: 0, then 500 and 1200
// each listed once, then "Custom". Zero is listed even though no placeholder lies at 0.
TEST_F(PlaceholderToolTest, TheOffsetListHoldsTheHeightsInTheDrawingAndACustomValue) {
    Existing({{0, 0, 500}, {1000, 0, 500}});
    Existing({{0, 500, 1200}, {1000, 500, 1200}});
    Existing({{0, 900, 500}, {1000, 900, 500}});
    StandIn::ToolHost& tools = engine.Tools();
    ASSERT_TRUE(tools.Choose(kTool));
    const std::vector<TXString> listed = tools.Group(3)->choices;
    ASSERT_EQ(listed.size(), 4u);
    EXPECT_EQ(listed[0], sdk.LengthToText(0));
    EXPECT_EQ(listed[2], sdk.LengthToText(1200));
    EXPECT_EQ(listed[3], TXString("Custom"));
    // Index 2 of {0, 500, 1200, Custom} is 1200.
    ASSERT_TRUE(tools.SetModeBar(3, 2));
    EXPECT_EQ(Tool().Offset(), 1200);

    // "Custom" with 300 puts 300 in its sorted place and selects it.
    engine.Dialogs().Script(StandIn::DialogScript().SetReal(3, 300).OK());
    ASSERT_TRUE(tools.SetModeBar(3, 3));
    EXPECT_EQ(Tool().OffsetValues(), (std::vector<double>{0, 300, 500, 1200}));
    EXPECT_EQ(tools.Group(3)->value, 1);
    // 0 is listed already: the list stays, "Custom" stays chosen.
    engine.Dialogs().Script(StandIn::DialogScript().SetReal(3, 0).OK());
    ASSERT_TRUE(tools.SetModeBar(3, 4));
    EXPECT_EQ(Tool().Offset(), 0);
    EXPECT_EQ(tools.Group(3)->choices.size(), 5u);
    EXPECT_EQ(tools.Group(3)->value, 4);
    // Cancelling brings the previous choice back and keeps the offset.
    ASSERT_TRUE(tools.SetModeBar(3, 2));
    ASSERT_TRUE(tools.SetModeBar(3, 4));  // no script: cancelled
    EXPECT_EQ(tools.Group(3)->value, 2);
    EXPECT_EQ(Tool().Offset(), 500);

    // The run lies at the offset above the active layer.
    Draw({{0, 2000, 0}, {1000, 2000, 0}});
    EXPECT_EQ(World(Placeholders().back()), (std::vector<RVPoint3D>{{0, 2000, 500}, {1000, 2000, 500}}));
}

// A run is one click per vertex. Each pair of consecutive clicks becomes its own placeholder,
// carrying the current width and material.
TEST_F(PlaceholderToolTest, ARunMakesOnePlaceholderPerSegmentAndLeavesItsEndPending) {
    StandIn::ToolHost& tools = engine.Tools();
    ASSERT_TRUE(tools.Choose(kTool));
    // Index 3 of the Steel widths is "400".
    ASSERT_TRUE(tools.SetModeBar(1, 3));  // width 400
    // A second click on the first point is taken back.
    tools.Click({0, 0, 0});
    tools.Click({0, 0, 0});
    // The repeated click is dropped both by the tool and by the host's click list, so the run has
    // three distinct points and two segments.
    EXPECT_EQ(Tool().ClickedPoints().size(), 1u);
    EXPECT_EQ(tools.Clicks().size(), 1u);
    tools.Click({2000, 0, 0});
    tools.Click({2000, 1500, 0});
    ASSERT_TRUE(tools.Complete());

    const std::vector<RVHandle> made = Placeholders();
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(World(made[0]), (std::vector<RVPoint3D>{{0, 0, 0}, {2000, 0, 0}}));
    EXPECT_EQ(World(made[1]), (std::vector<RVPoint3D>{{2000, 0, 0}, {2000, 1500, 0}}));
    // Only the last segment made stays selected.
    EXPECT_FALSE(sdk.IsObjectSelected(made[0]));
    EXPECT_TRUE(sdk.IsObjectSelected(made[1]));
    EXPECT_EQ(RVParametricObj(made[0]).Get(SharedParam::kWidthText), TXString("400"));
    EXPECT_EQ(RVParametricObj(made[0]).Get(SharedParam::kMaterial), TXString("Steel"));
    // Joined at the bend within the creating step.
    EXPECT_EQ(PlaceholderAssociation(made[0]).GetIndices(1),
              (std::vector<int32_t>{sdk.GetObjectInternalIndex(made[1])}));
    EXPECT_TRUE(Tool().ClickedPoints().empty()) << "the next run starts afresh";

    // The support interface is reached through its ID. It keeps a start point per discipline code,
    // and the tool leaves the run's last point there.
    const RVFC::RVCOMPtr<IMEPPlaceholderSupport> support(IMEPPlaceholderSupport::kID);
    int32_t duct = ToCode(Discipline::kDucting);
    RVPoint3D pending;
    ASSERT_TRUE(support->GetStartPoint(duct, pending));
    EXPECT_EQ(pending, (RVPoint3D{2000, 1500, 0}));

    // Completing with no point at all makes nothing and reads no point.
    ASSERT_TRUE(tools.Complete());
    EXPECT_EQ(Placeholders().size(), 2u);
    // The pending point is the next activation's first point; deactivation drops it.
    tools.Deactivate();
    // A start point set while the tool is inactive becomes the first clicked point at the next
    // activation. Its z of 800 becomes the offset, and the point is used up, so GetStartPoint then
    // fails.
    support->SetStartPoint(duct, {500, 500, 800});
    ASSERT_TRUE(tools.Choose(kTool));
    EXPECT_EQ(Tool().ClickedPoints(), (std::vector<RVPoint3D>{{500, 500, 800}}));
    EXPECT_EQ(Tool().Offset(), 800);
    EXPECT_FALSE(support->GetStartPoint(duct, pending));
}

// RemovePoints(false) takes back the last point. RemovePoints(true) keeps only the last point and
// moves the host's anchor to it.
TEST_F(PlaceholderToolTest, PointsTakenBackByTheHostLeaveTheRun) {
    StandIn::ToolHost& tools = engine.Tools();
    ASSERT_TRUE(tools.Choose(kTool));
    // With nothing clicked there is nothing to remove, and the call reports false.
    EXPECT_FALSE(tools.RemovePoints(false)) << "no point to take back";
    for (const RVPoint3D& p : {RVPoint3D{0, 0, 0}, RVPoint3D{1000, 0, 0}, RVPoint3D{1000, 1000, 0}}) tools.Click(p);
    ASSERT_TRUE(tools.RemovePoints(false));
    EXPECT_EQ(Tool().ClickedPoints(), (std::vector<RVPoint3D>{{0, 0, 0}, {1000, 0, 0}}));
    tools.Click({2000, 0, 0});
    ASSERT_TRUE(tools.RemovePoints(true));
    EXPECT_EQ(Tool().ClickedPoints(), (std::vector<RVPoint3D>{{2000, 0, 0}}));
    EXPECT_EQ(engine.Settings().GetValue<RVHostAnchorPoint>(RVHostSetting::kAnchorPoint).x, 2000);
    tools.Click({2000, 1000, 0});
    ASSERT_TRUE(tools.Complete());
    ASSERT_EQ(Placeholders().size(), 1u);
    EXPECT_EQ(World(Placeholders()[0]), (std::vector<RVPoint3D>{{2000, 0, 0}, {2000, 1000, 0}}));
}

// The run from (0, 0) to (2000, 0) crosses the existing placeholder at x 1000. The existing one is
// split in two, and the run ends up as two pieces, four placeholders in all. A single undo must
// give back the dump byte for byte, with the crossed placeholder whole again.
TEST_F(PlaceholderToolTest, CreatingARunIsOneStepUndoneExactly) {
    const RVHandle crossed = Existing({{1000, -1000, 0}, {1000, 1000, 0}});
    StandIn::ToolHost& tools = engine.Tools();
    ASSERT_TRUE(tools.Choose(kTool));
    const std::string before = doc().Dump();
    Draw({{0, 0, 0}, {2000, 0, 0}});
    ASSERT_EQ(Placeholders().size(), 4u);
    ASSERT_TRUE(engine.Undo().UndoLast());
    const std::string after = doc().Dump();
    EXPECT_TRUE(after == before);
    EXPECT_EQ(World(crossed), (std::vector<RVPoint3D>{{1000, -1000, 0}, {1000, 1000, 0}}));
}

// The second segment runs from (2000, 0) to (0, 4000) and reaches y 3000 three quarters of the way
// along, at x = 2000 - 0.75 × 2000 = 500. The placeholder of family "1" at x 1500 is crossed by
// the first segment but is not split.
TEST_F(PlaceholderToolTest, CrossedPlaceholdersOfTheSameFamilyTypeAreSplitOnEverySegment) {
    const RVHandle first = Existing({{1000, -1000, 0}, {1000, 1000, 0}});
    const RVHandle second = Existing({{-1000, 3000, 0}, {1000, 3000, 0}});  // crossed by the second segment
    const RVHandle other = Existing({{1500, -1000, 0}, {1500, 1000, 0}}, "1");
    StandIn::ToolHost& tools = engine.Tools();
    ASSERT_TRUE(tools.Choose(kTool));
    Draw({{0, 0, 0}, {2000, 0, 0}, {0, 4000, 0}});

    // The first segment split `first` at (1000, 0): the run meets it there.
    EXPECT_EQ(World(first), (std::vector<RVPoint3D>{{1000, -1000, 0}, {1000, 0, 0}}));
    EXPECT_EQ(World(other).size(), 2u);
    EXPECT_EQ(World(other).back(), (RVPoint3D{1500, 1000, 0})) << "another family is not split";
    // The second segment crosses `second` at (500, 3000).
    EXPECT_EQ(World(second), (std::vector<RVPoint3D>{{-1000, 3000, 0}, {500, 3000, 0}}));
    // Two halves split off, and a run of four placeholders.
    EXPECT_EQ(Placeholders().size(), 3u + 2u + 4u);
    // The new half of `first` takes its family and lists the run at its start.
    const RVHandle half = Placeholders()[3];
    EXPECT_EQ(World(half), (std::vector<RVPoint3D>{{1000, 0, 0}, {1000, 1000, 0}}));
    EXPECT_FALSE(PlaceholderAssociation(half).GetIndices(0).empty());
}

// Before any click, the cursor over a placeholder's line outlines it, while the cursor on its
// vertex shows nothing. After a click, each crossing is listed, highlighted in yellow and marked
// by two lines.
TEST_F(PlaceholderToolTest, TheFeedbackMarksCrossingsOutlinesThePlaceholderUnderTheCursorAndDrawsTheRun) {
    const RVHandle crossed = Existing({{1000, -1000, 0}, {1000, 1000, 0}});
    const RVHandle short1 = Existing({{3000, -100, 0}, {3000, 100, 0}});
    StandIn::ToolHost& tools = engine.Tools();
    ASSERT_TRUE(tools.Choose(kTool));
    // Over a placeholder: its outline; exactly on its vertex: none.
    tools.MoveTo({1000, 500, 0});
    ASSERT_EQ(tools.Preview().size(), 1u);
    tools.MoveTo({1000, 1000, 0});
    EXPECT_TRUE(tools.Preview().empty());

    tools.Click({0, 0, 0});
    // A cursor this close to the first point makes no segment worth checking, so nothing is
    // listed.
    tools.MoveTo({3, 3, 0});  // within 5 of the first point
    EXPECT_TRUE(Tool().Crossings().empty());
    tools.MoveTo({2000, 0, 0});
    ASSERT_EQ(Tool().Crossings().size(), 1u);
    EXPECT_EQ(Tool().Crossings()[0].Object, crossed);
    EXPECT_EQ(Tool().Crossings()[0].Point, (RVPoint3D{1000, 0, 0}));
    EXPECT_EQ(tools.Highlights(), (std::map<uint32_t, RVRGBColor>{{engine.Resolve(crossed), YellowColor()}}));
    // Two mark lines of 100; the rubber band is the host's temporary polygon.
    ASSERT_EQ(tools.Preview().size(), 2u);
    const RVLine3D mark = tools.Preview()[0];
    // The 2000-long placeholder gets marks of 100. The quarter of the length only shows on the
    // 200-long one, whose marks are 50.
    EXPECT_NEAR(std::hypot(mark.end.x - mark.start.x, mark.end.y - mark.start.y), 100, 1e-9);
    EXPECT_EQ(tools.TemporaryObjects().at(RVObjectType::kPolygon3D), (std::vector<RVPoint3D>{{0, 0, 0}, {2000, 0, 0}}));

    // A short placeholder makes short marks: a quarter of its 200.
    tools.MoveTo({4000, 0, 0});
    ASSERT_EQ(Tool().Crossings().size(), 2u);
    // Preview entries 0 and 1 are the first crossing's marks, so index 2 is the first mark of the
    // short placeholder.
    const RVLine3D shortMark = tools.Preview()[2];
    EXPECT_NEAR(std::hypot(shortMark.end.x - shortMark.start.x, shortMark.end.y - shortMark.start.y), 50, 1e-9);
    // The cursor on a placeholder's line: that one is not listed.
    tools.MoveTo({3000, 0, 0});
    ASSERT_EQ(Tool().Crossings().size(), 1u);
    EXPECT_EQ(Tool().Crossings()[0].Object, crossed);
    (void)short1;
}

// A crossing is listed only when the segment passes through the placeholder itself and the
// placeholder has the tool's family and family type. Starting on it, or ending within 0.1 of its
// end, does not count.
TEST_F(PlaceholderToolTest, OnlyARealCrossingOfTheToolsFamilyTypeIsListed) {
    // A second type of the tool's family 0.
    FamilyTypeRecord exhaust;
    exhaust.Family = 0;
    exhaust.Name = "Exhaust";
    AddFamilyType(Discipline::kDucting, exhaust);
    ASSERT_NE(FindFamilyType(Discipline::kDucting, 0, exhaust.Id).Name, TXString());
    // AddFamilyType fills in the Id. A zero Id would match the family type "0" that the other
    // cases use, so the test requires a non-zero one.
    ASSERT_NE(exhaust.Id, 0);
    struct Case {
        const char* what;
        RVPoint3D first;
        RVPoint3D cursor;
        const char* family;
        TXString familyType;
        size_t listed;
    } cases[] = {
        {"a plain crossing", {0, 0, 0}, {2000, 0, 0}, "0", "0", 1},
        {"starting on it", {1000, -500, 0}, {2000, 0, 0}, "0", "0", 0},
        {"ending within 0.1 of its end", {0, 1000.05, 0}, {1000, 1000.05, 0}, "0", "0", 0},
        {"another family", {0, 0, 0}, {2000, 0, 0}, "1", "0", 0},
        {"another family type", {0, 0, 0}, {2000, 0, 0}, "0", TXString::FromInteger(exhaust.Id), 0},
    };
    StandIn::ToolHost& tools = engine.Tools();
    for (const Case& c : cases) {
        const RVHandle crossed = Existing({{1000, -1000, 0}, {1000, 1000, 0}}, c.family);
        EXPECT_TRUE(RVParametricObj(crossed).Set(SharedParam::kFamilyType, c.familyType));
        ASSERT_TRUE(tools.Choose(kTool));
        tools.Click(c.first);
        tools.MoveTo(c.cursor);
        EXPECT_EQ(Tool().Crossings().size(), c.listed) << c.what;
        EXPECT_EQ(tools.Highlights().size(), c.listed) << c.what;
        // Cancelling, deactivating and deleting the placeholder leave the next case with an empty
        // drawing and a fresh tool.
        ASSERT_TRUE(tools.Cancel());
        tools.Deactivate();
        sdk.DeleteObject(crossed, 0);
    }
}

// The slope field takes only numbers. The preferences edit the type's defaults, and the tool
// re-reads them.
TEST_F(PlaceholderToolTest, TheSlopeIsTypedInItsFieldAndThePreferencesEditTheTypesDefaults) {
    StandIn::ToolHost& tools = engine.Tools();
    ASSERT_TRUE(tools.Choose(kTool));
    ASSERT_TRUE(tools.TypeInModeBar(4, "2.5"));
    EXPECT_EQ(Tool().Slope(), 2.5);
    ASSERT_TRUE(tools.TypeInModeBar(4, "steep"));
    EXPECT_EQ(Tool().Slope(), 2.5) << "no number: the slope stays";

    // The preferences, from the host or the Options button, edit the type's
    // defaults; the tool takes them, and the slope field keeps the slope.
    engine.Parametrics().ScriptDefaultsEdit({{"Width", "200"}});
    ASSERT_TRUE(tools.EditPreferences());
    EXPECT_EQ(Tool().CurrentSection().Width.Nominal, TXString("200"));
    // 200 is index 1 of {100, 200, 300, 400}, so the Width group follows the edited default.
    EXPECT_EQ(tools.Group(1)->value, 1);
    engine.Parametrics().ScriptDefaultsEdit({{"Width", "400"}});
    // Group 5 is the Options button, and choosing it runs the same defaults edit as the host's
    // preferences.
    ASSERT_TRUE(tools.SetModeBar(5, 0));
    EXPECT_EQ(Tool().CurrentSection().Width.Nominal, TXString("400"));
    EXPECT_EQ(tools.Group(4)->text, sdk.LengthToText(2.5));
    EXPECT_EQ(tools.Group(5)->label, TXString("Rerurevidez/ModeViewBar/Options.png"));
}

TEST_F(PlaceholderToolTest, TheRubberBandFollowsTheCursorAndNothingOfItOutlivesTheRun) {
    Existing({{0, 0, 500}, {1000, 0, 500}});
    StandIn::ToolHost& tools = engine.Tools();
    ASSERT_TRUE(tools.Choose(kTool));
    // Index 1 of {0, 500, Custom} is 500.
    ASSERT_TRUE(tools.SetModeBar(3, 1));  // 500 above the layer
    tools.MoveTo({100, 100, 0});
    EXPECT_TRUE(tools.TemporaryObjects().empty()) << "no point yet: no band";
    tools.Click({0, 2000, 0});
    tools.Click({1000, 2000, 0});
    tools.MoveTo({1000, 3000, 0});
    // The band holds the clicked points and the cursor, all lifted to the offset of 500.
    EXPECT_EQ(tools.TemporaryObjects().at(RVObjectType::kPolygon3D),
              (std::vector<RVPoint3D>{{0, 2000, 500}, {1000, 2000, 500}, {1000, 3000, 500}}));
    // The host's input references start from the run's first point.
    const StandIn::HostSettings& settings = engine.Settings();
    EXPECT_TRUE(settings.GetValue<bool>(RVHostSetting::kAnchorActive));
    const auto anchor = settings.GetValue<RVHostAnchorPoint>(RVHostSetting::kAnchorPoint);
    // The anchor stays on the run's first point, (0, 2000), not on the latest click.
    EXPECT_EQ(anchor.x, 0);
    EXPECT_EQ(anchor.y, 2000);
    // The working plane lies at the offset height with its normal along +z.
    EXPECT_EQ(tools.WorkingPlane().origin, (RVPoint3D{0, 0, 500}));
    EXPECT_EQ(tools.WorkingPlane().normal, (RVVector3D{0, 0, 1}));

    // Cancelled: the band goes with the points, and nothing was made.
    ASSERT_TRUE(tools.Cancel());
    EXPECT_TRUE(tools.TemporaryObjects().empty());
    tools.MoveTo({500, 500, 0});
    EXPECT_TRUE(tools.TemporaryObjects().empty());
    EXPECT_EQ(Placeholders().size(), 1u);
    // Completed: the band goes too.
    tools.Click({0, 4000, 0});
    tools.MoveTo({1000, 4000, 0});
    ASSERT_FALSE(tools.TemporaryObjects().empty());
    tools.Click({1000, 4000, 0});
    ASSERT_TRUE(tools.Complete());
    EXPECT_TRUE(tools.TemporaryObjects().empty());
    EXPECT_EQ(Placeholders().size(), 2u);
    // Left mid-run: deactivation takes it back.
    tools.Click({0, 5000, 0});
    tools.MoveTo({1000, 5000, 0});
    ASSERT_FALSE(tools.TemporaryObjects().empty());
    tools.Deactivate();
    EXPECT_TRUE(tools.TemporaryObjects().empty());
}

// The tool keeps the host's tool text from activation and writes it back on deactivation,
// overriding the change made while it ran. The array zero-fills past 'A' and 'B', so the text
// reads as "AB".
TEST_F(PlaceholderToolTest, TheHostsToolTextIsGivenBackAsItWasAtActivation) {
    StandIn::HostSettings& settings = engine.Settings();
    std::array<char, RVHostSetting::kHostTextSize> text{'A', 'B'};
    settings.SetValue(RVHostSetting::kToolText, text);
    StandIn::ToolHost& tools = engine.Tools();
    ASSERT_TRUE(tools.Choose(kTool));
    // The host changes it while the tool runs.
    text = {'Z'};
    settings.SetValue(RVHostSetting::kToolText, text);
    tools.Deactivate();
    const auto restored = settings.GetValue<std::array<char, RVHostSetting::kHostTextSize>>(RVHostSetting::kToolText);
    EXPECT_STREQ(restored.data(), "AB");
}

// A separate name for the tests that use terminals and their connector hot spots, on the same
// fixture.
class PlaceholderToolHotSpotTest : public PlaceholderToolTest {};

// There are three terminals: a free duct connector at x 1000, an electrical one at 5000, and a
// duct connector at 9000 already associated with a placeholder. The duct tool finds one hot spot
// and the pipe tool none. Every tool's snaps match its hot spots in number.
TEST_F(PlaceholderToolHotSpotTest, EachToolOffersTheFreeConnectorsOfItsDiscipline) {
    Terminal({1000, 1000, 0});
    const RVHandle electrical = Terminal({5000, 1000, 0}, "NK_ElectricalConnector");
    (void)electrical;
    const RVHandle joinedTerminal = Terminal({9000, 1000, 0});
    // Associating the connector with the placeholder under key 0 and saving makes it a joined
    // connector, so it offers no hot spot.
    RVFC::PluginSupport::ObjectAssociation joined(m_connector);
    joined.AddObject(Existing({{9100, 1000, 0}, {9900, 1000, 0}}), 0);
    joined.Save();

    struct Case {
        const char* tool;
        size_t spots;
    } cases[] = {
        {"tz_DuctPlaceholder Tool", 1}, {"tz_PipePlaceholder Tool", 0}, {"tz_CablecarrierPlaceholder Tool", 1}};
    StandIn::ToolHost& tools = engine.Tools();
    for (const Case& c : cases) {
        ASSERT_TRUE(tools.Choose(c.tool)) << c.tool;
        EXPECT_EQ(tools.HotSpots().size(), c.spots) << c.tool;
        EXPECT_EQ(tools.Snaps().size(), c.spots) << c.tool;
    }
    ASSERT_TRUE(tools.Choose(kTool));
    const StandIn::ToolHotSpot& spot = tools.HotSpots().begin()->second;
    // 1100 is the terminal's x of 1000 plus the connector's offset of 100.
    EXPECT_EQ(spot.location, (RVPoint3D{1100, 1000, 0})) << "the joined connector at 9100 has none";
    EXPECT_EQ(spot.cursorImage, TXString("Rerurevidez/Cursors/HandIndicating.png"));
    tools.Deactivate();
    EXPECT_TRUE(tools.HotSpots().empty());
    EXPECT_TRUE(tools.Snaps().empty());
    (void)joinedTerminal;
}

// Within reach of the hot spot, the preview shows one axis line starting at the connector, and the
// message shows the connector's label. Away from it, the preview is empty and the message is a
// single space.
TEST_F(PlaceholderToolHotSpotTest, OnAConnectorTheToolShowsItsLabelAndAxis) {
    Terminal({1000, 1000, 0});
    StandIn::ToolHost& tools = engine.Tools();
    struct Case {
        double height;
        double axis;
    } cases[] = {{0, 500}, {800, 800}};
    for (const Case& c : cases) {
        EXPECT_TRUE(RVParametricObj(m_connector).Set(ConnectorParam::kConnectorHeight, c.height));
        ASSERT_TRUE(tools.Choose(kTool));
        ASSERT_TRUE(tools.MoveTo({1102, 1000, 0}));
        ASSERT_EQ(tools.Preview().size(), 1u);
        EXPECT_NEAR(Span(tools.Preview()[0]), c.axis, 1e-9);
        EXPECT_EQ(tools.Preview()[0].start, (RVPoint3D{1100, 1000, 0}));
        EXPECT_EQ(tools.Message(), CreateMEPConnectorObj(m_connector)->BuildLabelText(true, true, true, true));
        ASSERT_TRUE(tools.MoveTo({3000, 3000, 0}));
        EXPECT_TRUE(tools.Preview().empty());
        EXPECT_EQ(tools.Message(), TXString(" "));
    }
}

// The first click of a run snaps to a nearby hot spot. The run then starts at the connector's
// point and height, and its start is associated with the terminal in both directions.
TEST_F(PlaceholderToolHotSpotTest, ARunStartedOnAConnectorLiesAtItsHeightAndIsJoinedToTheTerminal) {
    const RVHandle terminal = Terminal({1000, 1000, 300});
    StandIn::ToolHost& tools = engine.Tools();
    ASSERT_TRUE(tools.Choose(kTool));
    // Near the hot spot, not on its point: the click lands on the connector.
    tools.Click({1102, 1001, 0});
    // The click at (1102, 1001, 0) lands on (1100, 1000, 300), so z is taken from the connector
    // and not from the click.
    EXPECT_EQ(Tool().ClickedPoints().front(), (RVPoint3D{1100, 1000, 300}));
    EXPECT_NE(Tool().ActiveHotSpot(), 0);
    EXPECT_EQ(tools.PointConstraint(), (RVVector3D{})) << "the host's setting leaves the next point free";
    tools.Click({3000, 1000, 0});
    ASSERT_TRUE(tools.Complete());
    EXPECT_EQ(Tool().ActiveHotSpot(), 0);
    ASSERT_EQ(Placeholders().size(), 1u);
    const RVHandle run = Placeholders()[0];
    // The second click, made at z 0, also lies at z 300, so the whole run keeps the connector's
    // height.
    EXPECT_EQ(World(run), (std::vector<RVPoint3D>{{1100, 1000, 300}, {3000, 1000, 300}}));
    EXPECT_EQ(Listed(run, 0), (std::vector<int32_t>{Index(terminal)}));
    EXPECT_EQ(Listed(terminal, 0), (std::vector<int32_t>{Index(run)}));

    // The run at the connector's height splits what it crosses there.
    const RVHandle crossed = Existing({{2000, 0, 300}, {2000, 2000, 300}});
    tools.Click({1100, 1000, 0});
    tools.Click({3000, 1000, 0});
    ASSERT_TRUE(tools.Complete());
    EXPECT_EQ(World(crossed), (std::vector<RVPoint3D>{{2000, 0, 300}, {2000, 1000, 300}}));
    // One earlier run, the crossed placeholder and its split-off half, and the new run in two
    // pieces at the crossing make five.
    EXPECT_EQ(Placeholders().size(), 1u + 1u + 1u + 2u);

    // With the host's axis setting on, the next point keeps to the axis.
    engine.Settings().SetValue<uint8_t>(RVHostSetting::kHotSpotAxisConstraint, 1);
    tools.Click({1100, 1000, 0});
    // The constraint is the connector's axis, +x, set up in Terminal().
    EXPECT_EQ(tools.PointConstraint(), (RVVector3D{1, 0, 0}));
    // A later click on the connector does not change where the run starts.
    ASSERT_TRUE(tools.Cancel());
    tools.Click({0, 0, 0});
    // Only a run's first click takes a hot spot, so this click on the connector leaves
    // ActiveHotSpot at 0.
    tools.Click({1100, 1000, 0});
    EXPECT_EQ(Tool().ActiveHotSpot(), 0);
}

}  // namespace

namespace {

// The planner's session: an air terminal placed, an L and a branch drawn
// with the tool, a feed drawn from the terminal's connector to the L, the
// family changed on one placeholder (spread along the run), an end dragged by
// its handle; every step undone gives back the drawing as it was.
class PlaceholderToolSessionTest : public PlaceholderToolTest {
protected:
    // The updates are started in the constructor, before the session raises its object event.
    PlaceholderToolSessionTest() { engine.Updates().Start(); }

    // Returns the four placeholders in creation order: the L's two legs, the branch, then the feed
    // from the terminal.
    std::vector<RVHandle> Session() {
        {
            // Its connector lies at (-1000, 0), pointing at the L's start.
            UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "Air Terminal");
            // The terminal's creation is recorded in its own undo step, which is what lets the
            // undo test remove it.
            m_terminal = Terminal({-1100, 0, 0});
            step.RecordNewObject(m_terminal);
        }
        StandIn::ToolHost& tools = engine.Tools();
        EXPECT_TRUE(tools.Choose(kTool));
        Draw({{0, 0, 0}, {4000, 0, 0}, {4000, 3000, 0}});
        // The branch starts on the first leg, which is not a crossing, so the leg is not split and
        // the run count stays at four.
        Draw({{2000, 0, 0}, {2000, -2000, 0}});  // a branch from the first leg's run
        // The terminal's connector is still free at this point, so it offers the one hot spot the
        // feed starts from.
        EXPECT_EQ(tools.HotSpots().size(), 1u);
        Draw({{-1002, 2, 0}, {0, 0, 0}});  // from the terminal's hot spot
        tools.Deactivate();
        const std::vector<RVHandle> run = Placeholders();
        EXPECT_EQ(run.size(), 4u);
        {
            UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "Family");
            // The state before the change is recorded in the step, and the raised object event is
            // what carries family "1" along the joined run.
            step.RecordBeforeModify(run[1]);
            EXPECT_TRUE(RVParametricObj(run[1]).Set(SharedParam::kFamily, "1"));
            engine.Updates().RaiseObjectEvent(run[1], 1);
        }
        // The branch's far end is dragged 500 further.
        const StandIn::ObjectId branch = engine.Resolve(run[2]);
        // Handle 1 of the branch is its far end. Dragging it by -500 in y moves the end from -2000
        // to -2500.
        EXPECT_TRUE(engine.Handles().Press(branch, 1));
        engine.Handles().DragBy({0, -500, 0});
        EXPECT_TRUE(engine.Handles().Release());
        return run;
    }

    RVHandle m_terminal = nullptr;
};

TEST_F(PlaceholderToolSessionTest, TheDrawnRunKeepsItsTouchesFamilyAndDraggedEndThroughSaving) {
    SetDefault("Display", "2");  // an outline in plan for the picture, beside the 3D path
    const std::vector<RVHandle> run = Session();
    EXPECT_TRUE(DrawPictures(engine, "placeholder-session"));
    for (RVHandle p : run) EXPECT_EQ(RVParametricObj(p).Get(SharedParam::kFamily), TXString("1"));
    EXPECT_EQ(World(run[2]), (std::vector<RVPoint3D>{{2000, 0, 0}, {2000, -2500, 0}}));
    // Handles are looked up again by internal index after reopening, so the indices are read
    // before saving.
    const int32_t a = sdk.GetObjectInternalIndex(run[0]);
    const int32_t b = sdk.GetObjectInternalIndex(run[1]);
    const int32_t c = sdk.GetObjectInternalIndex(run[2]);
    const int32_t feed = sdk.GetObjectInternalIndex(run[3]);
    const int32_t terminal = sdk.GetObjectInternalIndex(m_terminal);
    ASSERT_TRUE(SaveAndReopen(engine));
    // The feed's key 0 holds the terminal and its key 1 holds the first leg. The first leg's keys
    // 1 and 2 hold the second leg and the branch, and the branch's key 0 holds the first leg.
    EXPECT_EQ(Listed(sdk.GetObjectByInternalIndex(feed), 0), (std::vector<int32_t>{terminal}));
    EXPECT_EQ(Listed(sdk.GetObjectByInternalIndex(terminal), 0), (std::vector<int32_t>{feed}));
    EXPECT_EQ(Listed(sdk.GetObjectByInternalIndex(feed), 1), (std::vector<int32_t>{a}));
    EXPECT_EQ(World(sdk.GetObjectByInternalIndex(feed)), (std::vector<RVPoint3D>{{-1000, 0, 0}, {0, 0, 0}}));
    EXPECT_EQ(PlaceholderAssociation(sdk.GetObjectByInternalIndex(a)).GetIndices(1), (std::vector<int32_t>{b}));
    EXPECT_EQ(PlaceholderAssociation(sdk.GetObjectByInternalIndex(a)).GetIndices(2), (std::vector<int32_t>{c}));
    EXPECT_EQ(PlaceholderAssociation(sdk.GetObjectByInternalIndex(c)).GetIndices(0), (std::vector<int32_t>{a}));
    EXPECT_EQ(World(sdk.GetObjectByInternalIndex(c)).back(), (RVPoint3D{2000, -2500, 0}));
}

TEST_F(PlaceholderToolSessionTest, UndoingEveryStepGivesBackTheDrawingExactly) {
    // The dump leaves out counters, and the history length before the session limits the undoing
    // to the session's own steps.
    const std::string empty = DumpApartFromCounters(doc());
    const size_t earlier = engine.Undo().History().size();
    Session();
    while (engine.Undo().History().size() > earlier) ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_TRUE(DumpApartFromCounters(doc()) == empty);
    EXPECT_TRUE(Placeholders().empty());
    EXPECT_EQ(engine.Resolve(m_terminal), StandIn::ObjectId{0}) << "the terminal's placing is a step too";
}

}  // namespace
