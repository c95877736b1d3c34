#include <gtest/gtest.h>

#include "ElectricalFamilyTypes.h"
#include "ModuleFixture.h"
#include "RecordFormats.h"
#include "dialogs/settings/CMEPSettingsDialog_ChooseConnector.h"
#include "dialogs/settings/CMEPSettingsDialog_SelectSystem.h"
#include "model/electrical/PanelParams.h"
#include "model/electrical/RVPanelObj.h"
#include "model/equipment/EquipmentSystems.h"
#include "rvfc/RVCOMPtr.h"
#include "rvfc/RVParametricObj.h"
#include "rvfc/SDKLayer.h"
#include "settings/FamilyTypeSettings.h"
#include "settings/FamilyTypes.h"
#include "settings/MEPSystems.h"
#include "systems/IMEPSystemSupport.h"

using namespace Norvaskel;
using RerureVidez::Objects::IMEPSystemSupport;
using RVFC::RVObjects::RVParametricObj;
using StandIn::ObjectId;

namespace {

constexpr int32_t kPanelGroup = 4;

}  // namespace

// The electrical system tool on an active data circuit, with data panels to
// put it on.
class SystemToolPanelTest : public ModuleFixture {
protected:
    SystemToolPanelTest() : support(IMEPSystemSupport::kID) {
        StandIn::Document& d = doc();
        for (const char* name : {"NK_BranchPanel", "NK_DataPanel", "NK_ElectricalConnector"})
            engine.Parametrics().EnsureDefinition(d, name);
        if (!engine.Parametrics().EnsureDefinition(d, "NK_DataDevice"))
            StandIn::DefineParametricFormat(d, "NK_DataDevice", "NK_DataDevice");
        LoadFamilyTypes(Discipline::kElectrical);
        circuit.Name = "Data 1";
        circuit.Family = 1;
        circuit.FamilyType = kDataType;
        AddSystem(Discipline::kElectrical, circuit);
    }

    // A 100 x 100 object at (x, y) with one electrical connector.
    RVHandle Device(const char* name, double x, double y = 0) {
        StandIn::Document& d = doc();
        const ObjectId device = StandIn::CreateParametricObject(d, name, d.ActiveLayer());
        d.Move(engine.Resolve(gSDK->CreateRectangle({y + 100, x, y, x + 100})), device);
        const RVHandle group = gSDK->CreateEmptyGroup();
        StandIn::CreateParametricObject(d, "NK_ElectricalConnector", engine.Resolve(group));
        gSDK->SetParametricProfileGroup(handle(device), group);
        gSDK->MoveObject3D(handle(device), 0, 0, 0, false);
        return handle(device);
    }
    RVHandle Panel(const char* name, const char* panelName, double x = 0, double y = 0) {
        const RVHandle panel = Device(name, x, y);
        EXPECT_TRUE(RVParametricObj(panel).Set(PanelParam::kPanelName, panelName));
        EXPECT_TRUE(RVPanelObj(panel).AssignNumbers());  // as the step that makes a panel
        return panel;
    }
    void Activate() {
        int32_t electrical = ToCode(Discipline::kElectrical);
        support->SetActiveSystem(electrical, circuit);
        ASSERT_TRUE(engine.Tools().Choose("tz_ElectricalSystem Tool"));
    }
    int32_t StoredPanel() {
        MEPSystemRecord stored;
        EXPECT_TRUE(FindSystemById(Discipline::kElectrical, circuit.Id, stored));
        return stored.PanelId;
    }

    RVFC::RVCOMPtr<IMEPSystemSupport> support;
    MEPSystemRecord circuit;
};

TEST_F(SystemToolPanelTest, ThePullDownListsTheCircuitsPanelsWithItsOwnChosen) {
    Panel("NK_DataPanel", "Rack A");
    Panel("NK_BranchPanel", "Lighting");  // not for a data circuit
    const RVHandle b = Panel("NK_DataPanel", "Rack B");
    circuit.PanelId = RVPanelObj(b).GetPanelID();
    UpdateSystem(Discipline::kElectrical, circuit);
    Activate();
    const StandIn::ModeBarGroup* pullDown = engine.Tools().Group(kPanelGroup);
    ASSERT_NE(pullDown, nullptr);
    EXPECT_EQ(pullDown->label, "Panel");
    EXPECT_EQ(pullDown->choices, (std::vector<TXString>{"<<Assign to Panel>>", "Rack A", "Rack B"}));
    EXPECT_EQ(pullDown->value, 2);
    EXPECT_TRUE(pullDown->enabled);
}

TEST_F(SystemToolPanelTest, ChoosingAPanelAssignsExactlyItAndTheFirstItemTakesTheCircuitOff) {
    const RVHandle a = Panel("NK_DataPanel", "Rack A");
    const RVHandle b = Panel("NK_DataPanel", "Rack B");
    Activate();
    StandIn::ToolHost& tools = engine.Tools();
    EXPECT_EQ(tools.Group(kPanelGroup)->value, 0);

    ASSERT_TRUE(tools.SetModeBar(kPanelGroup, 2));
    EXPECT_EQ(StoredPanel(), RVPanelObj(b).GetPanelID());
    ASSERT_TRUE(tools.SetModeBar(kPanelGroup, 1));
    EXPECT_EQ(StoredPanel(), RVPanelObj(a).GetPanelID());
    // Each assignment is its own step.
    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_EQ(StoredPanel(), RVPanelObj(b).GetPanelID());

    ASSERT_TRUE(tools.SetModeBar(kPanelGroup, 0));
    EXPECT_EQ(StoredPanel(), -1);
    EXPECT_EQ(tools.Group(kPanelGroup)->value, 0);
}

TEST_F(SystemToolPanelTest, AFullPanelRefusesWithTheAlertAndThePullDownGoesBack) {
    const RVHandle a = Panel("NK_DataPanel", "Rack A");
    const RVHandle full = Panel("NK_DataPanel", "Rack B");
    EXPECT_TRUE(RVParametricObj(full).Set(PanelParam::kLimitCircuits, true));
    MEPSystemRecord other;
    other.Name = "Data 2";
    other.Family = 1;
    other.FamilyType = kDataType;
    other.PanelId = RVPanelObj(full).GetPanelID();
    AddSystem(Discipline::kElectrical, other);
    circuit.PanelId = RVPanelObj(a).GetPanelID();
    UpdateSystem(Discipline::kElectrical, circuit);
    Activate();
    StandIn::ToolHost& tools = engine.Tools();
    ASSERT_EQ(tools.Group(kPanelGroup)->value, 1);

    const size_t alerts = engine.Alerts().Entries().size();
    ASSERT_TRUE(tools.SetModeBar(kPanelGroup, 2));
    ASSERT_EQ(engine.Alerts().Entries().size(), alerts + 1);
    EXPECT_EQ(engine.Alerts().Entries().back().message,
              TXString::LoadLocalized("MEPSettings", "Alert_PanelFull_Title"));
    EXPECT_EQ(tools.Group(kPanelGroup)->value, 1);
    EXPECT_EQ(StoredPanel(), RVPanelObj(a).GetPanelID());
}

TEST_F(SystemToolPanelTest, TheNearestMemberIsJoinedToTheCircuitsPanel) {
    ElectricalFamilyTypeSettings settings;
    ReadElectricalFamilyTypeSettings(kDataType, settings);
    settings.CreateCircuits = true;  // no lines between members
    settings.Save();
    const RVHandle panel = Panel("NK_DataPanel", "Rack A");
    gSDK->MoveObject3D(panel, 5000, 0, 0, false);
    const RVHandle far = Device("NK_DataDevice", 0);
    const RVHandle nearA = Device("NK_DataDevice", 0);
    const RVHandle nearB = Device("NK_DataDevice", 0);
    gSDK->MoveObject3D(nearA, 3000, 1000, 0, false);
    gSDK->MoveObject3D(nearB, 3000, -1000, 0, false);
    for (RVHandle device : {far, nearA, nearB})
        ASSERT_TRUE(
            AssignEquipmentToSystem(device, Discipline::kElectrical, circuit, RVFC::RVUI::ChooseConnectorsInDialog));
    circuit.PanelId = RVPanelObj(panel).GetPanelID();
    UpdateSystem(Discipline::kElectrical, circuit);
    Activate();
    StandIn::ToolHost& tools = engine.Tools();
    ASSERT_TRUE(tools.Draw());
    // The frame's four sides, then the line from the first of the two
    // equally near members.
    ASSERT_EQ(tools.Preview().size(), 5u);
    EXPECT_EQ(tools.Preview()[4], (RVLine3D{{3000, 1000, 0}, {5000, 0, 0}}));

    // Without a name the panel is not shown as one.
    EXPECT_TRUE(RVParametricObj(panel).Set(PanelParam::kPanelName, ""));
    ASSERT_TRUE(tools.Draw());
    EXPECT_EQ(tools.Preview().size(), 4u);
}

TEST_F(SystemToolPanelTest, ChoosingACircuitFromTheToolListsItsPanels) {
    const RVHandle rack = Panel("NK_DataPanel", "Rack A");
    circuit.PanelId = RVPanelObj(rack).GetPanelID();
    UpdateSystem(Discipline::kElectrical, circuit);
    StandIn::ToolHost& tools = engine.Tools();
    ASSERT_TRUE(tools.Choose("tz_ElectricalSystem Tool"));
    EXPECT_FALSE(tools.Group(kPanelGroup)->enabled);

    using Select = RVFC::RVUI::CMEPSettingsDialog_SelectSystem;
    const std::vector<FamilyTypeRecord> types = GetFamilyTypesOfFamily(Discipline::kElectrical, circuit.Family);
    int32_t position = 0;
    while (static_cast<size_t>(position) < types.size() && types[static_cast<size_t>(position)].Id != kDataType)
        ++position;
    engine.Dialogs().Script(StandIn::DialogScript()
                                .Choose(Select::kFamily, circuit.Family)
                                .Choose(Select::kFamilyType, position)
                                .ChooseText(Select::kSystem, circuit.Name)
                                .OK());
    ASSERT_TRUE(tools.SetModeBar(1, 0));
    ASSERT_TRUE(tools.Group(kPanelGroup)->enabled);
    EXPECT_EQ(tools.Group(kPanelGroup)->choices, (std::vector<TXString>{"<<Assign to Panel>>", "Rack A"}));
    EXPECT_EQ(tools.Group(kPanelGroup)->value, 1);
}
