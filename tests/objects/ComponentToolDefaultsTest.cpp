/*
 * Tests how tool defaults are stored into and read back from a component's record format,
 * including the rules for the component type and the class. It also covers how FindDimensionBySize
 * picks a catalogue size, and the tool-side helpers a component tool uses: hot spots that carry
 * their index, the data bar, and the flexible segment tool that turns clicks into one curve-based
 * component. Every test after the first runs inside ComponentDrawingFixture, whose engine and sdk
 * observe what the host shows and records.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "ComponentDrawingFixture.h"
#include "core/records/SharedParams.h"
#include "objects/components/CParametricHotSpotArray.h"
#include "objects/components/ComponentToolDefaults.h"
#include "rvfc/PluginSupport/CParametricCustomBar.h"
#include "rvfc/RVParametricObj.h"
#include "rvfc/RVRecordFormatObj.h"

using namespace Norvaskel;
using RVFC::RVObjects::RVParametricObj;
using RVFC::RVObjects::RVRecordFormatObj;

namespace {

// Builds a catalogue size whose nominal text is the inner size cut to an integer, usable by
// default in both axes.
DimensionRecord Size(double inner, bool width = true, bool height = true) {
    DimensionRecord d;
    d.Nominal = TXString::FromInteger(static_cast<int64_t>(inner));
    d.Inner = inner;
    d.UseAsWidth = width;
    d.UseAsHeight = height;
    return d;
}

// The size is searched on one axis: 150 for a width skips 100 (too small) and 200 (not a width)
// and picks 300. For 350 as a height, 400 is not a height, so nothing qualifies and the last entry
// is returned anyway. An empty list gives an Inner of 0.
TEST(FindDimensionBySizeTest, TakesTheFirstUsableSizeLargeEnoughElseTheLast) {
    const std::vector<DimensionRecord> sizes{Size(100), Size(200, false, true), Size(300), Size(400, true, false)};
    const struct {
        double size;
        bool width;
        double inner;
    } cases[] = {
        {100, true, 100},   // equal counts
        {150, true, 300},   // 200 is no width
        {150, false, 200},  // but a height
        {350, false, 400},  // none qualifies: the last, whatever its flags
        {999, true, 400},
    };
    for (const auto& c : cases) EXPECT_EQ(FindDimensionBySize(sizes, c.size, c.width).Inner, c.inner) << c.size;
    EXPECT_EQ(FindDimensionBySize({}, 10, true).Inner, 0);
}

class ComponentToolDefaultsTest : public ComponentDrawingFixture {};

TEST_F(ComponentToolDefaultsTest, StoredDefaultsReadBackWithTheComponentTypeZero) {
    MEPComponentProperties stored;
    stored.FormatName = "NK_DuctComponent";
    stored.Width = "500";
    stored.Height = "300";
    stored.Material = "Steel";
    stored.Radius = 650;
    stored.TaperAngle = 15;
    stored.StartSection.Shape = SectionShape::kRound;
    stored.ComponentType = ComponentType::kElbow;
    stored.InheritConnectorSettings = true;
    stored.AdditionalFlow = 12.5;
    stored.Lining.ID = 3;
    StoreComponentToolDefaults(stored);
    // The component type is always stored as "0" whatever the tool had set, here an elbow.
    EXPECT_EQ(RVRecordFormatObj("NK_DuctComponent").GetFieldText("ComponentType"), "0");

    MEPComponentProperties read;
    read.FormatName = "NK_DuctComponent";
    // Class is set to 7 only to see it replaced: the stored class reads back as 0.
    read.Class = 7;  // the stored class is the default one, which always exists
    ApplyComponentToolDefaults(read);
    EXPECT_EQ(read.Width, "500");
    EXPECT_EQ(read.Height, "300");
    EXPECT_EQ(read.Material, "Steel");
    EXPECT_EQ(read.Radius, 650);
    EXPECT_EQ(read.TaperAngle, 15);
    EXPECT_EQ(read.StartSection.Shape, SectionShape::kRound);
    // The stored "0" reads back as the unknown type, not as the elbow that was stored.
    EXPECT_EQ(read.ComponentType, ComponentType::kUnknown);
    EXPECT_TRUE(read.InheritConnectorSettings);
    EXPECT_EQ(read.AdditionalFlow, 12.5);
    EXPECT_EQ(read.Lining.ID, 3);
    EXPECT_EQ(read.Class, 0);
}

TEST_F(ComponentToolDefaultsTest, AClassTheDocumentLacksKeepsTheSetsClassAndAnEmptyNameReadsNothing) {
    // The definition must exist before its record format can take field texts.
    ASSERT_TRUE(sdk.GetParametricDefinition("NK_PipeComponent", RVParametricDefinitionMode::kEnsure));
    RVRecordFormatObj format("NK_PipeComponent");
    ASSERT_TRUE(format.SetFieldText("Class", "No such class"));
    ASSERT_TRUE(format.SetFieldText("ComponentType", "4"));
    MEPComponentProperties p;
    p.FormatName = "NK_PipeComponent";
    p.Class = 5;
    ApplyComponentToolDefaults(p);
    // A class name the document does not have leaves the caller's class unchanged.
    EXPECT_EQ(p.Class, 5);
    // A type written straight into the format, "4", is read back as an elbow, unlike the type
    // written by StoreComponentToolDefaults.
    EXPECT_EQ(p.ComponentType, ComponentType::kElbow) << "read unchanged; the line tool resets it";

    MEPComponentProperties unnamed;
    unnamed.Width = "kept";
    // Without a format name, both reading and storing leave the properties as they are.
    ApplyComponentToolDefaults(unnamed);
    StoreComponentToolDefaults(unnamed);
    EXPECT_EQ(unnamed.Width, "kept");
}

TEST_F(ComponentToolDefaultsTest, CableCarrierDefaultsReadTheTypeAsANumber) {
    ASSERT_TRUE(sdk.GetParametricDefinition("NK_CablecarrierComponent", RVParametricDefinitionMode::kEnsure));
    RVRecordFormatObj format("NK_CablecarrierComponent");
    // Each pass starts from a type of 9 so that the text, not the old value, sets the result;
    // empty text reads as 0.
    for (const auto& [text, type] : std::map<TXString, int32_t>{{"2", 2}, {"", 0}}) {
        ASSERT_TRUE(format.SetFieldText("Type", text));
        CableCarrierData data;
        data.Type = 9;
        ReadCableCarrierToolDefaults(data);
        EXPECT_EQ(data.Type, type) << text.str();
    }
}

TEST_F(ComponentToolDefaultsTest, HotSpotsCarryTheirIndexAndGoBackToTheHostWhenCleared) {
    ASSERT_TRUE(engine.Tools().Choose("tz_PipeComponent Tool"));
    CParametricHotSpotArray<int> spots;
    // AddHotSpot returns the new spot's 0-based index, and that index is also the spot's data.
    EXPECT_EQ(spots.AddHotSpot(1, {0, 0, 0}, "c", "first", 10), 0);
    EXPECT_EQ(spots.AddHotSpot(1, {100, 0, 0}, "c", "second", 20), 1);
    EXPECT_EQ(spots.AddHotSpot(1, {200, 0, 0}, "c", "third", 30), 2);
    EXPECT_EQ(spots.GetHotSpot(2)->GetData(), 2);
    // Index 3 is past the three spots, so the lookup gives null.
    EXPECT_EQ(spots.GetHotSpot(3), nullptr);
    EXPECT_EQ(engine.Tools().HotSpots().size(), 3u);

    // The cursor at 101 lies on the second spot, whose value is 20.
    ASSERT_TRUE(engine.Tools().MoveTo({101, 0, 0}));
    ASSERT_NE(spots.GetHotSpotDataUnderCursor(), nullptr);
    EXPECT_EQ(*spots.GetHotSpotDataUnderCursor(), 20);
    ASSERT_TRUE(engine.Tools().MoveTo({500, 0, 0}));
    EXPECT_EQ(spots.GetHotSpotUnderCursor(), nullptr);
    // A hot spot of someone else's, with a value past the list, finds nothing.
    ASSERT_NE(sdk.AddToolHotSpot(1, {500, 0, 0}, "c", "other", 3), 0);
    EXPECT_EQ(spots.GetHotSpotUnderCursor(), nullptr);
    EXPECT_EQ(spots.GetHotSpotDataUnderCursor(), nullptr);

    spots.ClearHotSpots();
    // Clearing removes only this list's three spots from the host.
    EXPECT_EQ(engine.Tools().HotSpots().size(), 1u) << "only the other one stays";
    EXPECT_EQ(spots.GetHotSpotData(0), nullptr);
    // A second clear on an empty list must have no effect.
    spots.ClearHotSpots();
}

TEST_F(ComponentToolDefaultsTest, TheDataBarShowsItsFieldsUntilRemoved) {
    RVFC::PluginSupport::CParametricCustomBar bar;
    bar.RemoveAllFields();
    // Fields can be added before Create; the first gets index 0.
    EXPECT_EQ(bar.AddField("A:", "", true, false), 0);
    EXPECT_FALSE(bar.SetFields()) << "not made yet";
    ASSERT_TRUE(bar.Create());
    ASSERT_TRUE(bar.SetFields());
    // SetFields alone does not show the bar; Show is needed.
    EXPECT_FALSE(engine.Tools().GetDataBar().shown);
    ASSERT_TRUE(bar.Show());
    ASSERT_TRUE(bar.SetFieldValue(0, "90"));
    // Index 1 is past the only field, so the call fails.
    EXPECT_FALSE(bar.SetFieldValue(1, "0"));
    const StandIn::DataBar& shown = engine.Tools().GetDataBar();
    ASSERT_EQ(shown.fields.size(), 1u);
    EXPECT_EQ(shown.fields[0].label, "A:");
    EXPECT_EQ(shown.fields[0].value, "90");
    EXPECT_TRUE(shown.fields[0].flag1);
    bar.Remove();
    // Remove takes the whole bar away from the host, not just its fields.
    EXPECT_FALSE(engine.Tools().GetDataBar().created);
}

TEST_F(ComponentToolDefaultsTest, TheFlexibleToolMakesAFlexibleSegmentOnACurveThroughTheClicks) {
    StandIn::ToolHost& tools = engine.Tools();
    ASSERT_TRUE(tools.Choose("tz_Duct Flexible Segment Tool"));
    // Progress is counted in undo steps, so a click that creates nothing adds none.
    const size_t steps = engine.Undo().History().size();
    ASSERT_TRUE(tools.Click({0, 0, 0}));
    ASSERT_TRUE(tools.Complete());
    EXPECT_EQ(engine.Undo().History().size(), steps) << "one point makes nothing";

    ASSERT_TRUE(tools.Click({0, 0, 0}));
    ASSERT_TRUE(tools.Click({1500, 800, 0}));
    ASSERT_TRUE(tools.Complete());
    // Two clicks make exactly one undo step named "Create MEP Component".
    ASSERT_EQ(engine.Undo().History().size(), steps + 1);
    EXPECT_EQ(engine.Undo().History().back().name, "Create MEP Component");
    std::vector<RVHandle> all;
    CollectMEPComponentHandles(all, Discipline::kDucting);
    ASSERT_EQ(all.size(), 1u);
    // The new ducting component is typed "3", and its path is a curve with one NURBS piece holding
    // one vertex per click.
    EXPECT_EQ(RVParametricObj(all[0]).Get(SharedParam::kComponentType), "3");
    const RVHandle curve = sdk.GetParametricPath(all[0]);
    ASSERT_EQ(sdk.GetObjectTypeCode(curve), RVObjectType::kCurve);
    RVNurbsPiece piece;
    ASSERT_TRUE(sdk.GetNurbsPiece(curve, 0, piece));
    EXPECT_EQ(piece.vertices.size(), 2u);
}

}  // namespace
