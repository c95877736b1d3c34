#include <memory>

#include "ModuleFixture.h"
#include "RecordFormats.h"
#include "ScriptedPane.h"
#include "core/records/SharedParams.h"
#include "model/annotation/SegmentLabelParams.h"
#include "model/symbols/SymbolObjectParams.h"
#include "rvfc/RVParametricObj.h"
#include "rvfc/SDKLayer.h"
#include "ui/widgets/CShapePaneWidgetParam.h"
#include "ui/widgets/CShapePaneWidgetRaw.h"
#include "ui/widgets/WidgetLookups.h"

using namespace RVFC::PluginSupport;
using RVFC::RVObjects::RVParametricObj;
using Lines = std::vector<std::string>;

class ParamWidgetTest : public ModuleFixture {
protected:
    ParamWidgetTest() {
        StandIn::Document& d = doc();
        const StandIn::ObjectId format = StandIn::DefineParametricFormat(d, "WidgetTestObject", "Widget Test Object");
        StandIn::AddField(d, format, "ShowLeader", RVFieldType::kBoolean, false);
        StandIn::AddField(d, format, "Flow", RVFieldType::kReal, 250.5);
        StandIn::AddField(d, format, "Reference", RVFieldType::kText, TXString("A-1"));
        StandIn::AddField(d, format, "__Version", RVFieldType::kText, TXString("2023.04.01"));
        // The object is created after the fields are added, so it starts with their defaults:
        // false, 250.5 and A-1.
        connector = StandIn::CreateParametricObject(d, "WidgetTestObject", d.ActiveLayer());
    }

    RVParametricObj Connector() { return RVParametricObj(handle(connector)); }

    StandIn::ObjectId connector = 0;
    ScriptedPane pane{[](CShapePaneWidgetContainer& c, CWidgetsEditProvider& editor) {
        c.AddWidget(editor, 0, "ShowLeader", std::make_unique<CShapePaneWidgetParam>("ShowLeader"));
        c.AddWidget(editor, 1, "Flow", std::make_unique<CShapePaneWidgetParam>("Flow"));
        c.AddWidget(editor, 1, "Reference",
                    std::make_unique<CShapePaneWidgetParam>(RVWidgetType::kText, "Reference", "Tag text"));
        // Names a parameter the format does not have; the first test's expected lines contain no
        // row for it.
        c.AddWidget(editor, 0, "Missing", std::make_unique<CShapePaneWidgetParam>("NoSuchParameter"));
    }};
};

TEST_F(ParamWidgetTest, HostDeclaresTheParametersOwnWidgetsAndShowsTheirValues) {
    ASSERT_TRUE(engine.Panes().Select(connector, &pane));
    // The check box shows "[ ]" for false, while the real and text widgets indent by two spaces
    // and show a caption and value; the text widget shows its given caption "Tag text" instead of
    // the parameter name.
    EXPECT_EQ(engine.Panes().Lines(), (Lines{"[ ] ShowLeader", "  Flow: 250.5", "  Tag text: A-1"}));
    // The boolean parameter came back as a check box, so the widget moves booleans.
    EXPECT_TRUE(GetParamWidget(pane.container, "ShowLeader")->HasExplicitType());
    // Flow keeps no explicit type and is found only as a parameter widget, not as a raw one.
    EXPECT_FALSE(GetParamWidget(pane.container, "Flow")->HasExplicitType());
    EXPECT_EQ(GetRawWidget(pane.container, "Flow"), nullptr);
}

TEST_F(ParamWidgetTest, UserEditsReachTheParametersAsOneUndoableStepEach) {
    ASSERT_TRUE(engine.Panes().Select(connector, &pane));
    // Pane items are addressed here in shown order from 1: 1 is the check box, 2 is Flow and 3 is
    // Tag text.
    ASSERT_TRUE(engine.Panes().Check(1, true));
    ASSERT_TRUE(engine.Panes().Type(2, "300"));
    ASSERT_TRUE(engine.Panes().Type(3, "B-7"));
    EXPECT_TRUE(Connector().Get(Norvaskel::SegmentLabelParam::kShowLeader));
    EXPECT_EQ(Connector().Get(Norvaskel::SharedParam::kFlow), 300.0);
    EXPECT_EQ(Connector().Get(Norvaskel::SymbolObjectParam::kReference), TXString("B-7"));
    // Each of the three edits regenerates the object once.
    EXPECT_EQ(engine.Journal().Regenerations(), (std::vector<StandIn::ObjectId>{connector, connector, connector}));
    EXPECT_EQ(engine.Panes().Lines(), (Lines{"[x] ShowLeader", "  Flow: 300", "  Tag text: B-7"}));

    // A single undo takes back only the last edit, the text, and leaves Flow at 300, so each edit
    // was its own undo step.
    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_EQ(Connector().Get(Norvaskel::SymbolObjectParam::kReference), TXString("A-1"));
    EXPECT_EQ(Connector().Get(Norvaskel::SharedParam::kFlow), 300.0);
}

TEST_F(ParamWidgetTest, AnEditWithOthersSelectedReachesEachObjectOfTheShownKindInOneStep) {
    StandIn::Document& d = doc();
    const StandIn::ObjectId twin = StandIn::CreateParametricObject(d, "WidgetTestObject", d.ActiveLayer());
    const StandIn::ObjectId format = StandIn::DefineParametricFormat(d, "OtherTestObject", "Other Test Object");
    StandIn::AddField(d, format, "Reference", RVFieldType::kText, TXString("O-1"));
    const StandIn::ObjectId other = StandIn::CreateParametricObject(d, "OtherTestObject", d.ActiveLayer());
    const StandIn::ObjectId unselected = StandIn::CreateParametricObject(d, "WidgetTestObject", d.ActiveLayer());
    // Connector, twin and other are selected; unselected has the same format as connector but is
    // left unselected.
    for (const StandIn::ObjectId id : {connector, twin, other}) d.Edit(id)->selected = true;
    ASSERT_TRUE(engine.Panes().Show(connector, &pane));
    // The document dump and the undo history length taken here let the test prove later that a
    // single undo restores everything.
    const std::string before = d.Dump();
    const size_t steps = engine.Undo().History().size();

    ASSERT_TRUE(engine.Panes().Type(3, "B-7"));
    for (const StandIn::ObjectId id : {connector, twin})
        EXPECT_EQ(RVParametricObj(handle(id)).Get(Norvaskel::SymbolObjectParam::kReference), TXString("B-7"));
    EXPECT_EQ(RVParametricObj(handle(other)).Get(Norvaskel::SymbolObjectParam::kReference), TXString("O-1"))
        << "another kind";
    EXPECT_EQ(RVParametricObj(handle(unselected)).Get(Norvaskel::SymbolObjectParam::kReference), TXString("A-1"));
    // Only the two selected objects of the shown format regenerate; the object of the other format
    // and the unselected one do not.
    EXPECT_EQ(engine.Journal().Regenerations(), (std::vector<StandIn::ObjectId>{connector, twin}));
    ASSERT_EQ(engine.Undo().History().size(), steps + 1);
    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_TRUE(d.Dump() == before);
}

TEST_F(ParamWidgetTest, MovesTheValueYetAnswersFalseForItsOwnMessage) {
    ASSERT_TRUE(engine.Panes().Show(connector, &pane));
    CShapePaneWidgetParam* flow = GetParamWidget(pane.container, "Flow");
    const RVHandle record = gSDK->GetParametricRecord(handle(connector));
    // A widget value the test holds, read and written by the widget.
    struct Value : IWidgetValueAccess {
        bool GetBoolean(WidgetValueHandle) override { return on; }
        void SetBoolean(WidgetValueHandle, bool v) override { on = v; }
        TXString GetText(WidgetValueHandle) override { return text; }
        void SetText(WidgetValueHandle, const TXString& v) override { text = v; }
        bool on = false;
        TXString text;
    } value;
    // objectToWidget is the first member, so this message asks the widget to copy the parameter
    // into value.
    WidgetChangeMessage change{true, handle(connector), record, &value, flow->GetWidgetID(), nullptr};
    // The widget copies 250.5 into the text yet still answers false.
    EXPECT_FALSE(flow->OnWidgetChange(change));
    EXPECT_EQ(value.text, TXString("250.5"));
    // With the direction turned, the text 12.25 is parsed and written into the Flow parameter.
    change.objectToWidget = false;
    value.text = "12.25";
    EXPECT_FALSE(flow->OnWidgetChange(change));
    EXPECT_EQ(Connector().Get(Norvaskel::SharedParam::kFlow), 12.25);

    // With a widget ID other than Flow's, flow declines the message, so the 99 never reaches the
    // parameter.
    change.widgetID = flow->GetWidgetID() + 1;
    value.text = "99";
    EXPECT_FALSE(flow->OnWidgetChange(change));
    EXPECT_EQ(Connector().Get(Norvaskel::SharedParam::kFlow), 12.25) << "another widget's message is declined";

    CShapePaneWidgetParam* leader = GetParamWidget(pane.container, "ShowLeader");
    // A widget-to-object message for the check box; the text is set to False so that the result
    // shows the boolean, not the text, is read.
    change = {false, handle(connector), record, &value, leader->GetWidgetID(), nullptr};
    value.on = true;
    value.text = "False";
    EXPECT_FALSE(leader->OnWidgetChange(change));
    EXPECT_TRUE(Connector().Get(Norvaskel::SegmentLabelParam::kShowLeader))
        << "a check box moves the boolean, not the text";
}
