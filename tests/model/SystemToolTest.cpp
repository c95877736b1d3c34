#include "ModuleFixture.h"
#include "RecordFormats.h"
#include "model/systems/SystemConnections.h"
#include "module/interfaces/IMEPSystemSupport.h"
#include "rvfc/RVCOMPtr.h"
#include "rvfc/RVParametricObj.h"
#include "rvfc/SDKLayer.h"
#include "settings/FeedbackColors.h"
#include "settings/MEPSystems.h"

using namespace Norvaskel;
using RerureVidez::Objects::IMEPSystemSupport;
using RVFC::RVObjects::RVParametricObj;
using StandIn::ObjectId;

class SystemToolTest : public ModuleFixture {
protected:
    SystemToolTest() : support(IMEPSystemSupport::kID) {
        StandIn::Document& d = doc();
        StandIn::DefineParametricFormat(d, "NK_AirTerminal", "Air Terminal");
        const ObjectId connector = StandIn::DefineParametricFormat(d, "NK_DuctConnector", "Duct Connector");
        StandIn::AddField(d, connector, "__SystemIndex", RVFieldType::kInteger, StandIn::Value(int32_t(-1)));
        StandIn::AddField(d, connector, "System", RVFieldType::kText, StandIn::Value(TXString()));
        supply.Name = "Supply air";
        supply.Family = 1;
        supply.FamilyType = 0;
        AddSystem(kDucting, supply);
    }

    // An air terminal drawn as a 100 x 100 square from (x, 0), with one duct
    // connector, a member of the supply system when asked.
    ObjectId Terminal(double x, bool member) {
        StandIn::Document& d = doc();
        const ObjectId terminal = StandIn::CreateParametricObject(d, "NK_AirTerminal", d.ActiveLayer());
        const RVHandle square = gSDK->CreateRectangle({100, x, 0, x + 100});
        d.Move(engine.Resolve(square), terminal);
        const ObjectId group = d.CreateAux(RVObjectType::kGroup, terminal);
        const RVHandle connector = handle(StandIn::CreateParametricObject(d, "NK_DuctConnector", group));
        if (member) {
            RVParametricObj(connector).SetParamInt("__SystemIndex", supply.Id);
            RVParametricObj(connector).SetParamText("System", supply.Name);
            AddToSystemConnections(connector, kDucting, supply);
        }
        return terminal;
    }

    // The active systems live as long as the support instance held here.
    void MakeSupplyActive() {
        int32_t ducting = kDucting;
        support->SetActiveSystem(ducting, supply);
    }

    static constexpr int32_t kDucting = 2;
    RVFC::RVCOMPtr<IMEPSystemSupport> support;
    MEPSystemRecord supply;
};

TEST_F(SystemToolTest, WithoutAValidSystemOnlyChoosingASystemIsOffered) {
    const ObjectId terminal = Terminal(0, false);
    StandIn::ToolHost& tools = engine.Tools();
    ASSERT_TRUE(tools.Choose("tz_DuctSystem Tool"));
    EXPECT_EQ(engine.Session().activeTool, "tz_DuctSystem Tool");
    ASSERT_EQ(tools.ModeBar().size(), 5u);
    EXPECT_TRUE(tools.Group(1)->enabled);
    for (int32_t group : {2, 3, 4, 5}) EXPECT_FALSE(tools.Group(group)->enabled) << group;
    EXPECT_EQ(tools.Group(3)->label, "Components");
    EXPECT_EQ(tools.Group(3)->text, "0");
    EXPECT_EQ(tools.HelpTexts().size(), 7u);
    // The disabled radio refuses the user, and nothing is highlighted.
    EXPECT_FALSE(tools.SetModeBar(2, 1));
    ASSERT_TRUE(tools.MoveTo({50, 50, 0}));
    EXPECT_EQ(tools.ObjectUnderCursor(), terminal);
    EXPECT_TRUE(tools.Highlights().empty());
}

TEST_F(SystemToolTest, HoverHighlightsWhatAClickWouldAddOrRemove) {
    const ObjectId member = Terminal(0, true);
    const ObjectId free = Terminal(500, false);
    MakeSupplyActive();
    StandIn::ToolHost& tools = engine.Tools();
    ASSERT_TRUE(tools.Choose("tz_DuctSystem Tool"));
    EXPECT_EQ(tools.Group(3)->text, "1");
    EXPECT_TRUE(tools.Group(2)->enabled);

    // Adding: the free terminal lights green, the member not at all.
    tools.MoveTo({550, 50, 0});
    EXPECT_EQ(tools.Highlights(), (std::map<uint32_t, RVRGBColor>{{free, GreenColor()}}));
    tools.MoveTo({50, 50, 0});
    EXPECT_TRUE(tools.Highlights().empty());
    tools.MoveTo({300, 50, 0});  // nothing under the cursor
    EXPECT_TRUE(tools.Highlights().empty());

    // Removing: only the member lights, red.
    ASSERT_TRUE(tools.SetModeBar(2, 1));
    tools.MoveTo({50, 50, 0});
    EXPECT_EQ(tools.Highlights(), (std::map<uint32_t, RVRGBColor>{{member, RedColor()}}));
    tools.MoveTo({550, 50, 0});
    EXPECT_TRUE(tools.Highlights().empty());

    // Viewing the equipment is an action: the radio stays on removing.
    ASSERT_TRUE(tools.SetModeBar(2, 2));
    EXPECT_EQ(tools.Group(2)->value, 1);
    tools.MoveTo({50, 50, 0});
    EXPECT_EQ(tools.Highlights().size(), 1u);

    // A click is a whole action; ending the tool clears what it showed.
    ASSERT_TRUE(tools.Click({50, 50, 0}));
    EXPECT_TRUE(tools.Clicks().empty());
    ASSERT_TRUE(tools.Deactivate());
    EXPECT_TRUE(tools.Highlights().empty());
    EXPECT_TRUE(engine.Session().activeTool.IsEmpty());
    EXPECT_FALSE(tools.MoveTo({50, 50, 0}));
}

TEST_F(SystemToolTest, AToolWithoutASinkOrAnUnknownNameLeavesTheActiveToolRunning) {
    StandIn::ToolHost& tools = engine.Tools();
    ASSERT_TRUE(tools.Choose("tz_PipeSystem Tool"));
    EXPECT_FALSE(tools.Choose("no such tool"));
    EXPECT_FALSE(tools.Choose("tz_CircuitDiagram Tool"));
    EXPECT_EQ(engine.Session().activeTool, "tz_PipeSystem Tool");
    // The edit field is the tool's to fill, never the user's.
    EXPECT_FALSE(tools.SetModeBar(3, 0));
    EXPECT_FALSE(tools.SetModeBar(9, 0));
}
