/*
 * Tests text blocks through the RVTextBlockObj wrapper and the SDK: the defaults of a new text,
 * values it refuses, the box its layout rule gives, moves and turns about its anchor, undo and
 * save round-trips, files holding damaged texts, and how the plan and its SVG show texts. The
 * engine and doc() come from ModuleFixture. Most tests make a text, set its size, alignment codes
 * and rotation through the wrapper, then read the block or its bounds back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "DocumentChecks.h"
#include "DrawingViews.h"
#include "ModuleFixture.h"
#include "TempFolder.h"
#include "geometry/PlanSvg.h"
#include "rvfc/RVTextBlockObj.h"
#include "rvfc/SDKLayer.h"

using RVFC::RVObjects::RVTextBlockObj;

class TextBlocksTest : public ModuleFixture {
protected:
    HostSDK& sdk = engine.SDK();
};

TEST_F(TextBlocksTest, ANewTextReadsBackWithTheHostDefaults) {
    const RVTextBlockObj text("C3.1", {1000, 500});
    // The wrapper tests true once a text was made.
    ASSERT_TRUE(text);
    EXPECT_EQ(text.GetType(), RVObjectType::kText);
    EXPECT_EQ(text.GetParent(), sdk.GetActiveLayer());
    const RVTextBlock block = text.GetBlock();
    EXPECT_EQ(block.text, TXString("C3.1"));
    EXPECT_EQ(block.location, (RVPoint2D{1000, 500}));
    EXPECT_EQ(block.size, RVTextLayout::kDefaultSize);
    EXPECT_EQ(block.horizontal, RVTextHAlign::kLeft);
    EXPECT_EQ(block.vertical, RVTextVAlign::kTop);
    EXPECT_EQ(block.rotation, 0);
    EXPECT_FALSE(block.wrap);

    // The width a text is made with stays with it, wrapping or not.
    EXPECT_EQ(RVTextBlockObj(sdk.CreateTextBlock("tag", {0, 0}, false, 1000.0)).GetBlock().width, 1000.0);
    EXPECT_FALSE(sdk.CreateTextBlock("tag", {0, 0}, true, 0));  // nowhere to wrap
    // A location that is not a number also gives no text.
    EXPECT_FALSE(sdk.CreateTextBlock("tag", {std::nan(""), 0}, false, 0));
}

TEST_F(TextBlocksTest, ValuesATextCannotTakeAreRefusedAndChangeNothing) {
    const RVTextBlockObj text("C1.2", {0, 0});
    // The group stands in as an object that is no text.
    const RVHandle group = sdk.CreateEmptyGroup();
    const RVTextBlock before = text.GetBlock();
    // Codes just outside the ranges the bounds test uses, 1 to 3 across and 1 to 5 up and down,
    // are refused.
    const std::vector<std::pair<const char*, std::function<bool(const RVTextBlockObj&)>>> refused = {
        {"size zero", [](const RVTextBlockObj& t) { return t.SetSize(0); }},
        {"negative size", [](const RVTextBlockObj& t) { return t.SetSize(-10); }},
        {"size not a number", [](const RVTextBlockObj& t) { return t.SetSize(std::nan("")); }},
        {"horizontal code 0", [](const RVTextBlockObj& t) { return t.SetHorizontalAlignment(0); }},
        {"horizontal code 4", [](const RVTextBlockObj& t) { return t.SetHorizontalAlignment(4); }},
        {"vertical code 0", [](const RVTextBlockObj& t) { return t.SetVerticalAlignment(0); }},
        {"vertical code 6", [](const RVTextBlockObj& t) { return t.SetVerticalAlignment(6); }},
        {"endless rotation", [](const RVTextBlockObj& t) { return t.SetRotation(INFINITY); }},
    };
    // Each refused set returns false and leaves size, alignments and rotation as they were.
    for (const auto& [what, set] : refused) {
        SCOPED_TRACE(what);
        EXPECT_FALSE(set(text));
        EXPECT_EQ(text.GetBlock().size, before.size);
        EXPECT_EQ(text.GetBlock().horizontal, before.horizontal);
        EXPECT_EQ(text.GetBlock().vertical, before.vertical);
        EXPECT_EQ(text.GetBlock().rotation, before.rotation);
    }
    // No text: nothing to set or read.
    EXPECT_FALSE(sdk.SetTextBlockText(group, "x"));
    EXPECT_FALSE(sdk.SetTextSize(group, 10));
    EXPECT_FALSE(sdk.SetTextObjectValueA(group, 1));
    RVTextBlock block;
    EXPECT_FALSE(sdk.GetTextBlock(group, block));
    // A wrapper on a null handle reads an empty rectangle.
    EXPECT_EQ(RVTextBlockObj(nullptr).GetBounds(), RVRect2D{});
}

// Worked by hand from the rule: c characters x size x 0.6 wide, lines x size
// high, hung from the anchor by the alignment, turned about it.
TEST_F(TextBlocksTest, BoundsFollowTheLayoutRule) {
    struct Case {
        const char* what;
        const char* text;
        double size;
        int16_t horizontal, vertical;
        double rotation;
        bool wrap;
        double width;
        RVPoint2D at;
        RVRect2D bounds;  // top, left, bottom, right
    };
    // For C3.1 at size 125 the box is 4 x 125 x 0.6 = 300 wide and 125 high; left top from (1000,
    // 500) spans x 1000 to 1300 and y 375 to 500, centred moves it back 150 and up 62.5, right
    // bottom puts the anchor at its lower right corner.
    const Case cases[] = {
        {"left top", "C3.1", 125, 1, 1, 0, false, 0, {1000, 500}, {500, 1000, 375, 1300}},
        {"centred", "C3.1", 125, 2, 3, 0, false, 0, {1000, 500}, {562.5, 850, 437.5, 1150}},
        {"right bottom", "C3.1", 125, 3, 5, 0, false, 0, {1000, 500}, {625, 700, 500, 1000}},
        {"first baseline, two lines", "AB\nCDEF", 10, 1, 2, 0, false, 0, {0, 0}, {8, 0, -12, 24}},
        {"last baseline, a CR LF break", "AB\r\nCDEF", 10, 1, 4, 0, false, 0, {0, 0}, {18, 0, -2, 24}},
        {"a quarter turn", "C3.1", 125, 1, 1, 90, false, 0, {0, 0}, {300, 0, 0, 125}},
        {"wrapped at five characters", "ABCDEFGHIJ", 10, 1, 1, 0, true, 30, {0, 0}, {0, 0, -20, 30}},
        {"empty text: one empty line", "", 10, 1, 1, 0, false, 0, {5, 5}, {5, 5, -5, 5}},
    };
    // AB and CDEF at size 10 are 4 x 6 = 24 wide and 20 high; the first baseline lies 8 below the
    // top, the last 2 above the bottom, and CR LF counts as one break.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const RVTextBlockObj text(c.text, c.at, c.wrap, c.width);
        ASSERT_TRUE(text.SetSize(c.size));
        ASSERT_TRUE(text.SetHorizontalAlignment(c.horizontal));
        ASSERT_TRUE(text.SetVerticalAlignment(c.vertical));
        ASSERT_TRUE(text.SetRotation(c.rotation));
        const RVRect2D bounds = text.GetBounds();
        EXPECT_NEAR(bounds.top, c.bounds.top, 1e-9);
        EXPECT_NEAR(bounds.left, c.bounds.left, 1e-9);
        EXPECT_NEAR(bounds.bottom, c.bounds.bottom, 1e-9);
        EXPECT_NEAR(bounds.right, c.bounds.right, 1e-9);
    }
}

TEST_F(TextBlocksTest, ATextMovesAndTurnsByItsAnchor) {
    const RVTextBlockObj text("tag", {100, 0});
    ASSERT_TRUE(text.MoveBy(10, 20, 0));
    EXPECT_EQ(text.GetLocation(), (RVPoint2D{110, 20}));
    // A quarter turn about the origin takes (110, 20) to (-20, 110) and adds 90 to the text's own
    // rotation.
    ASSERT_TRUE(sdk.RotateObjectAboutPoint(text.GetHandle(), {0, 0}, 90));
    EXPECT_NEAR(text.GetLocation().x, -20, 1e-9);
    EXPECT_NEAR(text.GetLocation().y, 110, 1e-9);
    EXPECT_NEAR(text.GetBlock().rotation, 90, 1e-9);
    // A copy is a text of its own with the same block.
    const RVTextBlockObj copy(sdk.DuplicateObject(text.GetHandle()));
    ASSERT_TRUE(copy.SetText("other"));
    EXPECT_EQ(text.GetText(), TXString("tag"));
    EXPECT_EQ(copy.GetLocation(), text.GetLocation());
}

TEST_F(TextBlocksTest, TextsAreUndoneExactlyAndKeptThroughASaveAndReopen) {
    RVHandle made = nullptr;
    EXPECT_TRUE(UndoneByItsStep(engine, [&] {
        const RVTextBlockObj text("C2.1\nline <2> & more", {250.5, -75}, true, 900);
        made = text.GetHandle();
        // The new text is recorded with the undo so the step removes it.
        gSDK->UndoRecordNewObject(made);
        text.SetSize(80);
        text.SetHorizontalAlignment(RVTextHAlign::kRight);
        text.SetVerticalAlignment(RVTextVAlign::kLastBaseline);
        text.SetRotation(-30);
        gSDK->SetTextObjectValueA(made, 3);
        gSDK->SetTextObjectValueB(made, -2);
    }));
    EXPECT_FALSE(RVTextBlockObj(made).GetBlock().size > 0);  // undone: no text

    const RVTextBlockObj text("C2.1\nline <2> & more", {250.5, -75}, true, 900);
    text.SetSize(80);
    text.SetRotation(-30);
    gSDK->SetTextObjectValueA(text.GetHandle(), 3);
    {
        // Marked to commit, the scope's step closes at the brace; the text is recorded before any
        // change so the undo can bring back the old block.
        Norvaskel::UndoScope step = Norvaskel::UndoScope::Begin(RVUndoEvent::kCommand, "Edit text");
        step.SetCommit(true);
        step.RecordBeforeModify(text.GetHandle());
        text.SetText("edited");
        text.SetVerticalAlignment(RVTextVAlign::kCenter);
    }
    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_EQ(text.GetText(), TXString("C2.1\nline <2> & more"));
    // The text was made without a vertical setting, so undo brings back the default top.
    EXPECT_EQ(text.GetBlock().vertical, RVTextVAlign::kTop);

    // The text holds a line break, < and &, a wrap width, size, turn and value A; the dump after
    // reopening must match the one before.
    const std::string before = doc().Dump();
    ASSERT_TRUE(SaveAndReopen(engine));
    EXPECT_EQ(DocumentDifference(before, doc().Dump()), "");
}

TEST_F(TextBlocksTest, AFileHoldingATextTheHostCannotLayOutIsRefused) {
    const RVTextBlockObj text("tag", {0, 0});
    const TempFolder folder;
    std::string error;
    ASSERT_TRUE(engine.SaveDocument(folder.path() / "good.rvdoc", error));
    std::ifstream in(folder.path() / "good.rvdoc");
    std::stringstream content;
    content << in.rdbuf();
    // ordered_json keeps the keys in file order, so each damaged copy differs from the good file
    // only by its damage.
    const nlohmann::ordered_json good = nlohmann::ordered_json::parse(content.str());
    const std::vector<std::pair<const char*, std::function<void(nlohmann::ordered_json&)>>> damaged = {
        {"size zero", [](auto& t) { t["size"] = 0; }},
        {"size not a number", [](auto& t) { t["size"] = "nan"; }},
        {"horizontal code 9", [](auto& t) { t["horizontal"] = 9; }},
        {"vertical code 0", [](auto& t) { t["vertical"] = 0; }},
        {"wrapping at no width",
         [](auto& t) {
             t["wrap"] = true;
             t["width"] = 0;
         }},
        {"location of one number", [](auto& t) { t["location"] = {1}; }},
        {"no text", [](auto& t) { t.erase("text"); }},
    };
    for (const auto& [what, damage] : damaged) {
        SCOPED_TRACE(what);
        nlohmann::ordered_json copy = good;
        // Damages the text entry of every object that has one.
        for (auto& object : copy["objects"])
            if (object.contains("text")) damage(object["text"]);
        folder.Write("bad.rvdoc", copy.dump());
        // Each damaged file fails to open with an error that calls it damaged.
        EXPECT_FALSE(engine.OpenDocument(folder.path() / "bad.rvdoc", error));
        EXPECT_NE(error.find("damaged"), std::string::npos) << error;
    }
    // The good file still opens, so the failures come from the damage alone.
    EXPECT_TRUE(engine.OpenDocument(folder.path() / "good.rvdoc", error)) << error;
}

TEST_F(TextBlocksTest, ThePlanWritesTextsAsSvgTextInTheirBox) {
    const RVTextBlockObj text("C1.1\nA<B", {0, 0});
    text.SetHorizontalAlignment(RVTextHAlign::kCenter);
    text.SetRotation(90);
    // A line as a second plan item; the text comes first.
    sdk.CreateLine2D({-1000, 0}, {1000, 0});
    const auto items = StandIn::DrawingPlan(doc());
    ASSERT_EQ(items.size(), 2u);
    const StandIn::Geometry::PlanItem& shown = items.front();
    ASSERT_TRUE(shown.text.shown);
    EXPECT_EQ(shown.text.lines, (std::vector<std::string>{"C1.1", "A<B"}));
    EXPECT_EQ(shown.text.horizontal, RVTextHAlign::kCenter);
    EXPECT_NEAR(shown.text.rotation, 90, 1e-9);
    // The box (two lines, four characters) frames the page.
    ASSERT_EQ(shown.rings.size(), 1u);
    double top = -1e9;
    for (const RVPoint2D& p : shown.rings.front()) top = std::max(top, p.y);
    // Centred at size 125, the 300-wide box reaches 150 either side of the anchor, and the quarter
    // turn lays that along y.
    EXPECT_NEAR(top, 4 * 125 * 0.6 / 2, 1e-9);

    // The SVG writes a text element anchored in the middle, one tspan per line with < escaped as
    // &lt;, and the turn with its sign flipped.
    const std::string svg = StandIn::Geometry::PlanSvg(items);
    EXPECT_NE(svg.find("<text "), std::string::npos) << svg;
    EXPECT_NE(svg.find("text-anchor=\"middle\""), std::string::npos) << svg;
    EXPECT_NE(svg.find(">C1.1</tspan>"), std::string::npos) << svg;
    EXPECT_NE(svg.find(">A&lt;B</tspan>"), std::string::npos) << svg;
    EXPECT_NE(svg.find("rotate(-90.000"), std::string::npos) << svg;
}
