/*
 * Tests the class legend in two parts: a layout function that puts dragged control points back
 * into a drawable state, and legends placed with the tool. The fixture places a legend with a
 * click and returns the last legend on the active layer. It walks every member, going into groups,
 * and records the member's type, text, class name and bounds. The tests check row texts, bars,
 * lines and the frame in legend coordinates. They also drive pane fields, the class button's
 * scripted dialog and undo through the engine.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "DocumentChecks.h"
#include "ModuleFixture.h"
#include "annotation/legend/CProviderShapePane_ClassLegend.h"
#include "annotation/legend/ClassLegendLayout.h"
#include "annotation/legend/RVClassLegendObj.h"
#include "core/records/SharedParams.h"
#include "model/annotation/ClassLegendParams.h"
#include "rvfc/RVParametricObj.h"
#include "rvfc/RVTextBlockObj.h"
#include "rvfc/SDKLayer.h"

using namespace Norvaskel;
using RVFC::RVObjects::RVParametricObj;

namespace class_legend_tests {

// Each case lists the four corrected coordinates in the order point 1 x, point 1 y, point 2 x,
// point 2 y. Every corrected result must also give a margin of at least 0 and a positive bar
// length and row height.
TEST(ClassLegendLayout, ControlPointsArePutBackWhereALegendCanBeDrawn) {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInf = std::numeric_limits<double>::infinity();
    const struct {
        const char* what;
        LegendControlPoints dragged;
        LegendControlPoints expected;
    } cases[] = {
        {"defaults stay", {-50, -200, -250, -200}, {-50, -200, -250, -200}},
        {"first row at the insertion point", {-50, 0, -250, 0}, {-50, -150, -250, -150}},
        {"first row above it", {-50, 300, -250, -200}, {-50, -150, -250, -150}},
        {"0.05 apart in height stays", {-50, -200, -250, -200.05}, {-50, -200, -250, -200.05}},
        {"0.2 apart is made equal", {-50, -200, -250, -200.2}, {-50, -200, -250, -200}},
        {"control point 1 right of the insertion point", {40, -200, -250, -200}, {0, -200, -250, -200}},
        {"control point 2 right of control point 1", {-600, -200, -500, -200}, {-250, -200, -500, -200}},
        // The order of the rules would leave control point 1 right of the
        // insertion point, a negative margin and the drawing turned over.
        {"never turned over", {-300, -200, -100, -200}, {0, -200, -250, -200}},
        // A stored document's points that are no numbers count as missing.
        {"no numbers at all", {kNaN, kNaN, kNaN, kNaN}, {-50, -200, -250, -200}},
        {"one coordinate no number", {-80, -200, kNaN, -200}, {-80, -200, -250, -200}},
        {"an infinite coordinate", {-50, -kInf, -250, -200}, {-50, -200, -250, -200}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const LegendControlPoints corrected = CorrectLegendControlPoints(c.dragged);
        EXPECT_EQ(corrected, c.expected);
        EXPECT_GE(LegendMargin(corrected), 0);
        EXPECT_GT(LegendBarLength(corrected), 0);
        EXPECT_GT(LegendRowHeight(corrected), 0);
    }
}

// Legends placed with the tool, and what they draw.
class ClassLegendTest : public ModuleFixture {
protected:
    // Bound to the global SDK, not to engine.SDK() as the array test does.
    HostSDK& sdk = *gSDK;
    CProviderShapePane_ClassLegend pane;

    // Returns null if the tool cannot be chosen or the click fails. The tool is deactivated either
    // way, and the result is the last legend in layer order.
    RVHandle Place(const RVPoint3D& at) {
        if (!engine.Tools().Choose("tz_ClassLegend Tool")) return nullptr;
        const bool clicked = engine.Tools().Click(at);
        engine.Tools().Deactivate();
        if (!clicked) return nullptr;
        RVHandle last = nullptr;
        for (RVHandle m = sdk.GetFirstMemberObject(sdk.GetActiveLayer()); m; m = sdk.GetNextObject(m))
            if (IsClassLegend(m)) last = m;
        return last;
    }
    void Reset(RVHandle object) {
        StandIn::HostCall call(engine.Parametrics());
        sdk.ResetObject(object);
    }
    // Every object inside the legend, groups walked into, with its box in the
    // legend's coordinates.
    struct Item {
        int16_t type;
        std::string text;
        std::string klass;
        RVRect2D box;
    };
    // For objects inside a group, only the group's x offset is added to left and right; top and
    // bottom are left unshifted.
    std::vector<Item> Items(RVHandle container) {
        std::vector<Item> items;
        for (RVHandle m = sdk.GetFirstMemberObject(container); m; m = sdk.GetNextObject(m)) {
            const int16_t type = sdk.GetObjectTypeCode(m);
            if (type == RVObjectType::kGroup) {
                for (Item item : Items(m)) {
                    RVTransformMatrix matrix;
                    sdk.GetObjectMatrix(m, matrix);
                    item.box.left += matrix.offset.x;
                    item.box.right += matrix.offset.x;
                    items.push_back(item);
                }
                continue;
            }
            // The class name is resolved from the member's class id; text is read only from text
            // objects.
            Item item{type, {}, sdk.GetClassName(sdk.GetObjectClassId(m)).str(), {}};
            sdk.GetObjectBounds2D(m, item.box);
            if (type == RVObjectType::kText) item.text = RVFC::RVObjects::RVTextBlockObj(m).GetText().str();
            items.push_back(item);
        }
        return items;
    }
    std::vector<Item> OfType(RVHandle legend, int16_t type) {
        std::vector<Item> out;
        for (const Item& item : Items(legend))
            if (item.type == type) out.push_back(item);
        return out;
    }
    std::vector<std::string> RowTexts(RVHandle legend) {
        std::vector<std::string> texts;
        for (const Item& item : OfType(legend, RVObjectType::kText)) texts.push_back(item.text);
        return texts;
    }
};

TEST_F(ClassLegendTest, ANewLegendShowsTheClassNoneInItsFrame) {
    const RVHandle legend = Place({1000, 1000, 0});
    ASSERT_NE(legend, nullptr);
    const std::vector<Item> texts = OfType(legend, RVObjectType::kText);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "None");
    // Traced from the defaults: the bar starts at -250, and a margin of 50 ends the text at -300.
    // The row's middle sits at point 1's y of -200.
    EXPECT_NEAR(texts[0].box.right, -300, 1e-6) << "the text ends a margin left of the bars";
    EXPECT_NEAR((texts[0].box.top + texts[0].box.bottom) / 2, -200, 1e-6);
    const double textWidth = texts[0].box.right - texts[0].box.left;

    const std::vector<Item> rectangles = OfType(legend, RVObjectType::kRectangle);
    ASSERT_EQ(rectangles.size(), 2u) << "one bar and the frame";
    const Item& bar = rectangles[0];
    EXPECT_NEAR(bar.box.left, -250, 1e-6);
    EXPECT_NEAR(bar.box.right, -50, 1e-6);
    // The bar is 50 high and centred on the row at -200.
    EXPECT_NEAR(bar.box.top, -175, 1e-6);
    EXPECT_NEAR(bar.box.bottom, -225, 1e-6);
    const Item& frame = rectangles[1];
    // The frame adds a further margin of 50 left of the text and reaches one row height below the
    // row, to -400.
    EXPECT_NEAR(frame.box.left, -350 - textWidth, 1e-6);
    EXPECT_NEAR(frame.box.right, 0, 1e-6);
    EXPECT_NEAR(frame.box.top, 0, 1e-6);
    EXPECT_NEAR(frame.box.bottom, -400, 1e-6);
    EXPECT_EQ(RVParametricObj(legend).Get(ClassLegendParam::kMargin), 50);
    // Placing a legend must be undone by its own single step.
    EXPECT_TRUE(UndoneByItsStep(engine, [&] { return Place({0, 0, 0}) != nullptr; }));
}

TEST_F(ClassLegendTest, RowsFollowTheListSkipMissingClassesAndDrawUnfilledClassesAsLines) {
    const RVHandle legend = Place({0, 0, 0});
    ASSERT_NE(legend, nullptr);
    const int32_t supply = sdk.CreateClass("Duct-Supply");
    const int32_t wires = sdk.CreateClass("Wires");
    RVClassAttributes look;
    sdk.GetClassFillAttributes(wires, look);
    // With no fill, the class is drawn as a 200 long line instead of a bar.
    look.fillPattern = RVFillStyle::kNone;
    ASSERT_TRUE(sdk.SetClassAttributes(wires, look));
    // 999 is no class, so it gets no row; the frame is switched off so that the only rectangle is
    // the bar.
    WriteClassLegendClasses(legend, {supply, 999, wires});
    EXPECT_TRUE(RVParametricObj(legend).Set(ClassLegendParam::kShowFrame, false));
    Reset(legend);

    EXPECT_EQ(RowTexts(legend), (std::vector<std::string>{"Duct-Supply", "Wires"}));
    const std::vector<Item> bars = OfType(legend, RVObjectType::kRectangle);
    const std::vector<Item> lines = OfType(legend, RVObjectType::kLine2D);
    ASSERT_EQ(bars.size(), 1u);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(bars[0].klass, "Duct-Supply");
    EXPECT_EQ(lines[0].klass, "Wires");
    // The second row sits at -200 - 200 = -400.
    EXPECT_NEAR(lines[0].box.top, -400, 1e-6) << "the second row, one row height below the first";
    EXPECT_NEAR(lines[0].box.right - lines[0].box.left, 200, 1e-6);
}

TEST_F(ClassLegendTest, DescriptionsAndFiltersMakeTheRowTexts) {
    const RVHandle legend = Place({0, 0, 0});
    ASSERT_NE(legend, nullptr);
    const int32_t described = sdk.CreateClass("Filter1-Supply");
    const int32_t bare = sdk.CreateClass("Extract-filter2-Filter2");
    ASSERT_TRUE(sdk.SetClassDescription(described, "Supply air Filter1"));
    WriteClassLegendClasses(legend, {described, bare});
    Reset(legend);
    // "Filter1" and "Filter2" are removed only in that exact case, so the lowercase "filter2"
    // stays.
    EXPECT_EQ(RowTexts(legend), (std::vector<std::string>{"-Supply", "Extract-filter2-"}))
        << "both filters go, in their own case only";

    EXPECT_TRUE(RVParametricObj(legend).Set(ClassLegendParam::kUseDescription, true));
    Reset(legend);
    // With descriptions on, "Supply air Filter1" loses its filter. The class without a description
    // falls back to its filtered name.
    EXPECT_EQ(RowTexts(legend), (std::vector<std::string>{"Supply air ", "Extract-filter2-"}))
        << "a class without description shows its name";
}

TEST_F(ClassLegendTest, EditingMarginBarLengthOrRowHeightMovesTheControlPoints) {
    const RVHandle legend = Place({0, 0, 0});
    ASSERT_NE(legend, nullptr);
    StandIn::ObjectInfoPalette& palette = engine.Panes();
    ASSERT_TRUE(palette.Show(engine.Resolve(legend), &pane));
    const RVParametricObj object(legend);
    const auto points = [&] {
        return std::vector<double>{object.Get(SharedParam::kControlPoint01X), object.Get(SharedParam::kControlPoint01Y),
                                   object.Get(SharedParam::kControlPoint02X),
                                   object.Get(SharedParam::kControlPoint02Y)};
    };
    const struct {
        const char* widget;
        const char* value;
        std::vector<double> expected;
    } cases[] = {
        {"Margin", "80", {-80, -200, -280, -200}},
        {"BarLength", "300", {-80, -200, -380, -200}},
        {"RowHeight", "100", {-80, -100, -380, -100}},
        {"BarHeight", "70", {-80, -100, -380, -100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.widget);
        ASSERT_TRUE(palette.Type(pane.GetWidgetID(c.widget), c.value));
        EXPECT_EQ(points(), c.expected);
    }
    EXPECT_EQ(object.Get(ClassLegendParam::kMargin), 80);
    EXPECT_EQ(object.Get(ClassLegendParam::kBarLength), 300);
    EXPECT_EQ(object.Get(ClassLegendParam::kRowHeight), 100);
}

TEST_F(ClassLegendTest, TheClassDialogStoresTheSwitchedOnClassesInTheDocumentsOrder) {
    const RVHandle legend = Place({0, 0, 0});
    ASSERT_NE(legend, nullptr);
    const int32_t supply = sdk.CreateClass("Duct-Supply");
    const int32_t extract = sdk.CreateClass("Duct-Extract");
    RVClassAttributes look;
    sdk.GetClassFillAttributes(extract, look);
    look.penPattern = -3;
    look.lineWeight = 35;
    ASSERT_TRUE(sdk.SetClassAttributes(extract, look));
    StandIn::ObjectInfoPalette& palette = engine.Panes();
    ASSERT_TRUE(palette.Show(engine.Resolve(legend), &pane));

    // Rows: None, Duct-Supply, Duct-Extract; switch on the last two.
    engine.Dialogs().Script(StandIn::DialogScript()
                                .Check([&](const StandIn::DialogModel& dialog) {
                                    int16_t dash = 0, weight = 0;
                                    EXPECT_TRUE(sdk.GetControlAttributeSample(dialog.id, 3, 2, 4, dash, weight));
                                    EXPECT_EQ(dash, 3);
                                    EXPECT_EQ(weight, 35);
                                })
                                .ClickCell(3, 2, 0)
                                .ClickCell(3, 1, 0)
                                .OK());
    ASSERT_TRUE(palette.Press(pane.GetWidgetID("Btn_Classes")));
    // The cells are clicked in the opposite order, yet the list comes out in the document's class
    // order as one step named "Classes".
    EXPECT_EQ(RVClassLegendObj(legend).ReadClassList(), (std::vector<int32_t>{supply, extract}));
    EXPECT_EQ(RowTexts(legend), (std::vector<std::string>{"Duct-Supply", "Duct-Extract"}));
    EXPECT_EQ(engine.Undo().History().back().name, "Classes");

    // Everything switched off stores an empty list: the legend shows None.
    engine.Dialogs().Script(StandIn::DialogScript().ClickCell(3, 1, 0).ClickCell(3, 2, 0).OK());
    ASSERT_TRUE(palette.Press(pane.GetWidgetID("Btn_Classes")));
    EXPECT_TRUE(RVClassLegendObj(legend).ReadClassList().empty());
    EXPECT_EQ(RowTexts(legend), std::vector<std::string>{"None"});

    // Cancel leaves the list and the undo history as they were.
    const size_t steps = engine.Undo().History().size();
    // Cancelling after a click changes neither the list nor the number of undo steps.
    engine.Dialogs().Script(StandIn::DialogScript().ClickCell(3, 1, 0).Cancel());
    ASSERT_TRUE(palette.Press(pane.GetWidgetID("Btn_Classes")));
    EXPECT_TRUE(RVClassLegendObj(legend).ReadClassList().empty());
    EXPECT_EQ(engine.Undo().History().size(), steps);
}

}  // namespace class_legend_tests
