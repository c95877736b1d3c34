
#include "ModuleFixture.h"
#include "RecordFormats.h"
#include "core/records/SharedParams.h"
#include "dialogs/settings/CMEPSettingsDialog_NewSystem.h"
#include "dialogs/settings/CMEPSettingsDialog_SelectSystem.h"
#include "model/connectors/ConnectorParams.h"
#include "model/systems/SystemConnections.h"
#include "rvfc/RVCOMPtr.h"
#include "rvfc/RVParametricObj.h"
#include "rvfc/SDKLayer.h"
#include "settings/FamilyTypes.h"
#include "settings/FeedbackColors.h"
#include "settings/MEPSystems.h"
#include "systems/IMEPSystemSupport.h"

using namespace Norvaskel;
using RerureVidez::Objects::IMEPSystemSupport;
using RVFC::RVObjects::RVParametricObj;
using StandIn::ObjectId;

class SystemToolTest : public ModuleFixture {
protected:
    SystemToolTest() : support(IMEPSystemSupport::kID) {
        StandIn::Document& d = doc();
        engine.Parametrics().EnsureDefinition(d, "NK_AirTerminal");
        engine.Parametrics().EnsureDefinition(d, "NK_DuctConnector");
        supply.Name = "Supply air";
        supply.Family = 1;
        supply.FamilyType = 0;
        AddSystem(Discipline::kDucting, supply);
    }

    // An air terminal drawn as a 100 x 100 square from (x, 0), with one duct
    // connector, a member of the supply system when asked.
    ObjectId Terminal(double x, bool member) {
        StandIn::Document& d = doc();
        const ObjectId terminal = StandIn::CreateParametricObject(d, "NK_AirTerminal", d.ActiveLayer());
        const RVHandle square = gSDK->CreateRectangle({100, x, 0, x + 100});
        d.Move(engine.Resolve(square), terminal);
        const RVHandle group = gSDK->CreateEmptyGroup();
        const RVHandle connector =
            handle(StandIn::CreateParametricObject(d, "NK_DuctConnector", engine.Resolve(group)));
        gSDK->SetParametricProfileGroup(handle(terminal), group);
        EXPECT_TRUE(RVParametricObj(connector).Set(ConnectorParam::kSystemIndex, -1));
        if (member) {
            EXPECT_TRUE(RVParametricObj(connector).Set(ConnectorParam::kSystemIndex, supply.Id));
            EXPECT_TRUE(RVParametricObj(connector).Set(SharedParam::kSystem, supply.Name));
            AddToSystemConnections(connector, Discipline::kDucting, supply);
        }
        return terminal;
    }

    // The active systems live as long as the support instance held here.
    void MakeSupplyActive() {
        int32_t ducting = ToCode(Discipline::kDucting);
        support->SetActiveSystem(ducting, supply);
    }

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
    EXPECT_TRUE(tools.CursorImage().IsEmpty()) << "no system, no cursor of the tool's own";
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
    EXPECT_EQ(tools.CursorImage(), "Rerurevidez/Cursors/HandIndicating.png");
    tools.MoveTo({50, 50, 0});
    EXPECT_TRUE(tools.Highlights().empty());
    EXPECT_EQ(tools.CursorImage(), "Rerurevidez/Cursors/2DSelection_OnObject.png");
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
    EXPECT_FALSE(tools.Choose("tz_ElectricalConnector Tool"));
    EXPECT_EQ(engine.Session().activeTool, "tz_PipeSystem Tool");
    // The edit field is the tool's to fill, never the user's.
    EXPECT_FALSE(tools.SetModeBar(3, 0));
    EXPECT_FALSE(tools.SetModeBar(9, 0));
}

TEST_F(SystemToolTest, AClickAddsOrRemovesTheEquipmentUnderTheCursorInOneStep) {
    const ObjectId member = Terminal(0, true);
    const ObjectId free = Terminal(500, false);
    MakeSupplyActive();
    StandIn::ToolHost& tools = engine.Tools();
    ASSERT_TRUE(tools.Choose("tz_DuctSystem Tool"));
    // Activation selects the members.
    EXPECT_TRUE(engine.SDK().IsObjectSelected(handle(member)));
    EXPECT_FALSE(engine.SDK().IsObjectSelected(handle(free)));

    const std::string before = doc().Dump();
    tools.MoveTo({550, 50, 0});
    ASSERT_TRUE(tools.Click({550, 50, 0}));
    EXPECT_EQ(tools.Group(3)->text, "2");
    EXPECT_TRUE(engine.SDK().IsObjectSelected(handle(free)));
    int32_t ducting = ToCode(Discipline::kDucting);
    EXPECT_EQ(support->GetSystemObjects(ducting, supply).size(), 2u);
    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_EQ(doc().Dump(), before);

    // Removing the member: the document no longer lists it.
    ASSERT_TRUE(tools.SetModeBar(2, 1));
    tools.MoveTo({50, 50, 0});
    ASSERT_TRUE(tools.Click({50, 50, 0}));
    EXPECT_TRUE(support->GetSystemObjects(ducting, supply).empty());
    EXPECT_EQ(tools.Group(3)->text, "0");

    // A click on nothing, or on what does not qualify, opens no step.
    const size_t steps = engine.Undo().History().size();
    tools.MoveTo({300, 50, 0});
    ASSERT_TRUE(tools.Click({300, 50, 0}));
    EXPECT_EQ(engine.Undo().History().size(), steps);
}

TEST_F(SystemToolTest, EquipmentWithoutAFreeConnectorLightsYellow) {
    Terminal(0, true);
    MakeSupplyActive();
    MEPSystemRecord other;
    other.Name = "Exhaust";
    other.Family = 1;
    other.FamilyType = 0;
    AddSystem(Discipline::kDucting, other);
    // Active system "Exhaust": the terminal's one connector is in "Supply air".
    int32_t ducting = ToCode(Discipline::kDucting);
    support->SetActiveSystem(ducting, other);
    StandIn::ToolHost& tools = engine.Tools();
    ASSERT_TRUE(tools.Choose("tz_DuctSystem Tool"));
    tools.MoveTo({50, 50, 0});
    ASSERT_EQ(tools.Highlights().size(), 1u);
    EXPECT_EQ(tools.Highlights().begin()->second, YellowColor());
}

TEST_F(SystemToolTest, TheMembersAreFramedAndEachJoinsItsNearestEarlierMember) {
    for (double x : {0.0, 1000.0, 2000.0, 3000.0}) {
        const ObjectId terminal = Terminal(0, true);
        RVTransformMatrix placed;
        placed.offset = {x, 0, 0};
        engine.SDK().SetObjectMatrix(handle(terminal), placed);
    }
    MakeSupplyActive();
    StandIn::ToolHost& tools = engine.Tools();
    ASSERT_TRUE(tools.Choose("tz_DuctSystem Tool"));
    ASSERT_TRUE(tools.Draw());
    // Four frame sides, then three joining lines.
    ASSERT_EQ(tools.Preview().size(), 7u);
    EXPECT_EQ(tools.Preview()[0].start, (RVPoint3D{-200, -200, 0}));
    EXPECT_EQ(tools.Preview()[4], (RVLine3D{{2000, 0, 0}, {3000, 0, 0}}));
    EXPECT_EQ(tools.Preview()[6], (RVLine3D{{0, 0, 0}, {1000, 0, 0}}));
}

TEST_F(SystemToolTest, CreatingASystemPutsTheSelectedEquipmentIntoItInOneStep) {
    const ObjectId first = Terminal(0, false);
    const ObjectId second = Terminal(500, false);
    Terminal(1000, false);  // not selected
    engine.SDK().SetObjectSelected(handle(first), 1);
    engine.SDK().SetObjectSelected(handle(second), 1);

    // Cancelled: nothing at all. (The dialog reads the family types, which
    // makes their format the first time.)
    LoadFamilyTypes(Discipline::kDucting);
    const std::string before = doc().Dump();
    const size_t systems = GetSystems(Discipline::kDucting).size();
    ASSERT_TRUE(engine.Menus().Run("CreateSystem", ToCode(Discipline::kDucting)));
    EXPECT_TRUE(doc().Dump() == before);

    engine.Dialogs().Script(StandIn::DialogScript().SetText(6, "Supply 2").OK());
    ASSERT_TRUE(engine.Menus().Run("CreateSystem", ToCode(Discipline::kDucting)));
    ASSERT_EQ(GetSystems(Discipline::kDucting).size(), systems + 1);
    int32_t ducting = ToCode(Discipline::kDucting);
    const MEPSystemRecord made = support->GetActiveSystem(ducting);
    EXPECT_EQ(made.Name, TXString("Supply 2"));
    EXPECT_EQ(support->GetSystemObjects(ducting, made).size(), 2u);
    EXPECT_EQ(engine.Undo().History().back().name, TXString("Create System"));
    ASSERT_TRUE(engine.Undo().UndoLast());
    const std::string after = doc().Dump();
    EXPECT_TRUE(after == before);
}

TEST_F(SystemToolTest, ChoosingASystemFromTheToolMakesItActiveAndOffersItsTools) {
    const ObjectId member = Terminal(0, true);
    StandIn::ToolHost& tools = engine.Tools();
    ASSERT_TRUE(tools.Choose("tz_DuctSystem Tool"));
    EXPECT_FALSE(tools.Group(2)->enabled);

    // Cancelled: the tool still has no system.
    ASSERT_TRUE(tools.SetModeBar(1, 0));
    EXPECT_FALSE(tools.Group(2)->enabled);

    using Select = RVFC::RVUI::CMEPSettingsDialog_SelectSystem;
    engine.Dialogs().Script(StandIn::DialogScript().ChooseText(Select::kSystem, supply.Name).OK());
    ASSERT_TRUE(tools.SetModeBar(1, 0));
    int32_t ducting = ToCode(Discipline::kDucting);
    EXPECT_EQ(support->GetActiveSystem(ducting), supply);
    EXPECT_EQ(tools.Message(), DescribeSystem(Discipline::kDucting, supply));
    EXPECT_EQ(tools.Group(3)->text, "1");
    for (int32_t group : {2, 4, 5}) EXPECT_TRUE(tools.Group(group)->enabled) << group;
    EXPECT_TRUE(engine.SDK().IsObjectSelected(handle(member)));

    // Editing renames the stored system in its own step.
    using Edit = RVFC::RVUI::CMEPSettingsDialog_NewSystem;
    engine.Dialogs().Script(StandIn::DialogScript().SetText(Edit::kName, "Supply east").OK());
    ASSERT_TRUE(tools.SetModeBar(5, 0));
    const MEPSystemRecord renamed = support->GetActiveSystem(ducting);
    EXPECT_EQ(renamed.Name, TXString("Supply east"));
    EXPECT_EQ(tools.Message(), DescribeSystem(Discipline::kDucting, renamed));
    EXPECT_EQ(engine.Undo().History().back().name, TXString("Edit active system"));

    // The preferences choose a system too; removing it leaves only choosing.
    engine.Dialogs().Script(StandIn::DialogScript().OK());
    ASSERT_TRUE(tools.EditPreferences());
    EXPECT_EQ(engine.Dialogs().LastRun()->result, 1);
    engine.Alerts().ScriptAnswer(1);
    ASSERT_TRUE(tools.SetModeBar(2, 3));
    EXPECT_FALSE(support->GetActiveSystem(ducting).IsValid());
    for (int32_t group : {2, 4, 5}) EXPECT_FALSE(tools.Group(group)->enabled) << group;
}

TEST_F(SystemToolTest, CreatingASystemWithTheEditorTickedEndsInTheSystemToolOnTheNewSystem) {
    const ObjectId terminal = Terminal(0, false);
    engine.SDK().SetObjectSelected(handle(terminal), 1);
    using Edit = RVFC::RVUI::CMEPSettingsDialog_NewSystem;
    engine.Dialogs().Script(
        StandIn::DialogScript().SetText(Edit::kName, "Return 1").Click(Edit::kOpenInSystemEditor).OK());
    ASSERT_TRUE(engine.Menus().Run("CreateSystem", ToCode(Discipline::kDucting)));
    EXPECT_EQ(engine.Session().activeTool, "tz_DuctSystem Tool");
    int32_t ducting = ToCode(Discipline::kDucting);
    const MEPSystemRecord made = support->GetActiveSystem(ducting);
    EXPECT_EQ(made.Name, TXString("Return 1"));
    EXPECT_EQ(engine.Tools().Message(), DescribeSystem(Discipline::kDucting, made));
    EXPECT_EQ(engine.Tools().Group(3)->text, "1");
}
