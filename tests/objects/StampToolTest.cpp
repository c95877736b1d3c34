#include <gtest/gtest.h>

#include "ComponentDrawingFixture.h"
#include "annotation/labels/CMEPLabelToolDef.h"
#include "rvfc/GuardedEventSinks.h"
#include "rvfc/RVParametricObj.h"
#include "rvfc/RVRecordFormatObj.h"

using namespace Norvaskel;
using RVFC::PluginSupport::RVToolDefaultStamp_EventSink;

namespace {

// Cursor image expected while the pointer rests on an object the tool can label; kSelection is the
// one expected everywhere else.
constexpr const char* kHand = "Rerurevidez/Cursors/HandIndicating.png";
constexpr const char* kSelection = "Rerurevidez/Cursors/2DSelection_OnObject.png";

class StampToolTest : public ComponentDrawingFixture {
protected:
    StandIn::ToolHost& tools = engine.Tools();

    RVToolDefaultStamp_EventSink& ChooseLabelTool() {
        EXPECT_TRUE(tools.Choose("tz_MEP Segment Label Tool"));
        // The dynamic_cast gives null when the active sink is not a default stamp sink, so a wrong
        // tool choice is caught by the EXPECT_NE below.
        auto* sink = dynamic_cast<RVToolDefaultStamp_EventSink*>(RVFC::GuardedTarget(tools.ActiveSink()));
        EXPECT_NE(sink, nullptr);
        return *sink;
    }
    // Highlights hold resolved objects, so the handle is resolved through the engine before the
    // lookup.
    bool Highlighted(RVHandle object) { return tools.Highlights().count(engine.Resolve(object)) > 0; }
};

TEST_F(StampToolTest, TheModeBarHasTheLabelModeAndAnOptionsButton) {
    ChooseLabelTool();
    // Groups are numbered from 1 here: group 1 is the radio group with its single label mode, and
    // group 2 is the options button.
    ASSERT_EQ(tools.ModeBar().size(), 2u);
    EXPECT_EQ(tools.Group(1)->kind, StandIn::ModeBarKind::kRadio);
    ASSERT_EQ(tools.Group(1)->choices.size(), 1u);
    EXPECT_EQ(tools.Group(1)->choices[0], "Norvaskel/Images/ModeViewBar/Label_Mode1.png");
    EXPECT_EQ(tools.Group(1)->value, 0);
    EXPECT_EQ(tools.Group(2)->kind, StandIn::ModeBarKind::kButton);
    EXPECT_EQ(tools.Group(2)->label, "Rerurevidez/ModeViewBar/Options.png");
}

TEST_F(StampToolTest, TheCursorFollowsWhatItRestsOnAndHighlightsOnlyObjectsTheToolLabels) {
    const RVHandle duct = Run(Discipline::kDucting, {{0, 0, 0}, {2000, 0, 0}});
    // An object the tool does not label.
    const RVHandle other = sdk.CreatePolygon3D({{{0, 3000, 0}, {2000, 3000, 0}}, false});
    ASSERT_NE(other, nullptr);
    RVToolDefaultStamp_EventSink& sink = ChooseLabelTool();

    ASSERT_TRUE(tools.MoveTo({1000, 0, 0}));
    EXPECT_EQ(tools.CursorImage(), kHand);
    EXPECT_TRUE(Highlighted(duct));
    EXPECT_EQ(sink.Candidate(), duct);

    ASSERT_TRUE(tools.MoveTo({1000, 3000, 0}));
    EXPECT_TRUE(tools.Highlights().empty());
    EXPECT_EQ(sink.Candidate(), nullptr) << "the cursor left the duct: a click here labels nothing";
    EXPECT_EQ(tools.CursorImage(), kSelection);

    // Stepping back onto the duct first shows that leaving it for empty space clears the
    // candidate, not only moving to another object.
    ASSERT_TRUE(tools.MoveTo({1000, 0, 0}));
    ASSERT_TRUE(tools.MoveTo({5000, 5000, 0}));
    EXPECT_TRUE(tools.Highlights().empty());
    EXPECT_EQ(sink.Candidate(), nullptr);
    EXPECT_EQ(tools.CursorImage(), kSelection);

    // Nothing is drawn before a click.
    ASSERT_TRUE(tools.Draw());
    EXPECT_TRUE(tools.Preview().empty());
}

TEST_F(StampToolTest, AClickOnEmptySpaceCompletesWithoutALabel) {
    Run(Discipline::kDucting, {{0, 0, 0}, {2000, 0, 0}});
    RVToolDefaultStamp_EventSink& sink = ChooseLabelTool();
    // Taken after the tool is chosen, so only the click itself could add an undo step.
    const size_t steps = engine.Undo().History().size();
    ASSERT_TRUE(tools.Click({5000, 5000, 0}));
    EXPECT_EQ(sink.Target(), nullptr);
    EXPECT_EQ(engine.Undo().History().size(), steps);
    EXPECT_EQ(sdk.FindObjectByName("LABEL"), nullptr);
}

TEST_F(StampToolTest, InTheLabelModeTheToolAnswersTheHostsDefaultStatus) {
    Run(Discipline::kDucting, {{0, 0, 0}, {2000, 0, 0}});
    ChooseLabelTool();
    ASSERT_TRUE(tools.Click({5000, 5000, 0}));
    EXPECT_EQ(tools.Status(), 1) << "the default handling's answer: one point";
}

TEST_F(StampToolTest, TheOptionsButtonEditsTheLabelDefaultsInANamedStep) {
    ChooseLabelTool();
    engine.Parametrics().ScriptDefaultsEdit({{"Prefix", "P-"}});
    // Pressing group 2 runs the scripted defaults edit, which must be queued before the press.
    ASSERT_TRUE(tools.SetModeBar(2, 0));
    EXPECT_EQ(RVFC::RVObjects::RVRecordFormatObj("NK_MEPLabel").GetFieldText("Prefix"), "P-");
    EXPECT_EQ(engine.Undo().History().back().name, "MEP Segment Label Properties");

    // The tool's preferences edit the same defaults.
    engine.Parametrics().ScriptDefaultsEdit({{"Suffix", "-S"}});
    ASSERT_TRUE(tools.EditPreferences());
    EXPECT_EQ(RVFC::RVObjects::RVRecordFormatObj("NK_MEPLabel").GetFieldText("Suffix"), "-S");
}

}  // namespace
