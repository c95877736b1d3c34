/*
 * Tests for electrical circuits: counting load devices, the electrical system tool's components
 * field against the circuit limit, and CreateSystem splitting a selection into several circuits.
 * The fixture defines the device formats and the circuit type, then loads the electrical family
 * types. LimitTo writes the power type's maximum number of components. Device draws a square
 * device with one connector, and Circuit adds a system record of the power type. The tests read
 * members and the active system back through IMEPSystemSupport, and check alerts, dialogs and the
 * undo history.
 */
#include <gtest/gtest.h>

#include "CircuitType.h"
#include "ModuleFixture.h"
#include "RecordFormats.h"
#include "core/records/SharedParams.h"
#include "dialogs/settings/CMEPSettingsDialog_NewSystem.h"
#include "model/circuits/CircuitLoadDevices.h"
#include "rvfc/RVCOMPtr.h"
#include "rvfc/RVParametricObj.h"
#include "rvfc/SDKLayer.h"
#include "settings/FamilyTypeSettings.h"
#include "settings/FamilyTypes.h"
#include "settings/MEPSystems.h"
#include "systems/IMEPSystemSupport.h"

using namespace Norvaskel;
using RerureVidez::Objects::IMEPSystemSupport;
using StandIn::DialogScript;
using StandIn::ObjectId;

namespace {

using NewSystem = RVFC::RVUI::CMEPSettingsDialog_NewSystem;

// Electrical circuits of the seeded power family type, whose circuits hold
// at most a given number of load devices.
class SystemCircuitsTest : public ModuleFixture {
protected:
    // Formats are defined before any device is drawn; the circuit type is defined before the
    // family types are loaded.
    SystemCircuitsTest() : support(IMEPSystemSupport::kID) {
        StandIn::Document& d = doc();
        // Devices the module does not declare get a bare format of their name.
        for (const char* name : {"NK_LightingFixture", "NK_Junctionbox", "NK_ElectricalSwitch", "NK_DataSwitch"})
            if (!engine.Parametrics().EnsureDefinition(d, name)) StandIn::DefineParametricFormat(d, name, name);
        engine.Parametrics().EnsureDefinition(d, "NK_ElectricalConnector");
        DefineCircuitType(d);
        LoadFamilyTypes(Discipline::kElectrical);
    }

    // Reads the current settings of the power type, so only MaxComponents changes when they are
    // saved.
    void LimitTo(int32_t most) {
        ElectricalFamilyTypeSettings settings;
        ReadElectricalFamilyTypeSettings(kPowerType, settings);
        settings.MaxComponents = most;
        settings.Save();
    }

    // A device drawn as a 100 x 100 square from (x, 0) with one electrical
    // connector, selected when asked.
    RVHandle Device(const char* name, double x, bool selected = false) {
        StandIn::Document& d = doc();
        const ObjectId device = StandIn::CreateParametricObject(d, name, d.ActiveLayer());
        // The square's rectangle is moved into the new device.
        d.Move(engine.Resolve(gSDK->CreateRectangle({100, x, 0, x + 100})), device);
        const RVHandle group = gSDK->CreateEmptyGroup();
        // The connector is created inside an empty group, which then becomes the device's profile
        // group.
        StandIn::CreateParametricObject(d, "NK_ElectricalConnector", engine.Resolve(group));
        gSDK->SetParametricProfileGroup(handle(device), group);
        // As after its first recalculation: its connectors are loaded.
        EXPECT_TRUE(RVFC::RVObjects::RVParametricObj(handle(device)).Set(SharedParam::kReloadConnectors, false));
        if (selected) gSDK->SetObjectSelected(handle(device), 1);
        return handle(device);
    }

    // Adds an electrical system of family 0 and the power type, and returns the record as built.
    MEPSystemRecord Circuit(const TXString& name) {
        MEPSystemRecord circuit;
        circuit.Name = name;
        circuit.Family = 0;
        circuit.FamilyType = kPowerType;
        AddSystem(Discipline::kElectrical, circuit);
        return circuit;
    }

    // Counts every object in the system, loads and non-loads alike.
    size_t MemberCount(const MEPSystemRecord& system) {
        int32_t electrical = ToCode(Discipline::kElectrical);
        return support->GetSystemObjects(electrical, system).size();
    }

    // The seeded power family type, used by LimitTo and Circuit.
    static constexpr int32_t kPowerType = 0;
    RVFC::RVCOMPtr<IMEPSystemSupport> support;
};

TEST_F(SystemCircuitsTest, SwitchesAndJunctionBoxesAreNoLoadsOfAPowerCircuitDataSwitchesNoneOfADataCircuit) {
    const std::vector<RVHandle> devices = {Device("NK_LightingFixture", 0), Device("NK_Junctionbox", 200),
                                           Device("NK_ElectricalSwitch", 400), Device("NK_DataSwitch", 600)};
    // For a power circuit, the junction box and electrical switch are not loads, leaving 2. For a
    // data circuit only the data switch is left out, leaving 3.
    EXPECT_EQ(CountCircuitLoadDevices(devices, false), 2);
    EXPECT_EQ(CountCircuitLoadDevices(devices, true), 3);
    EXPECT_EQ(CountCircuitLoadDevices({}, false), 0);
}

TEST_F(SystemCircuitsTest, TheComponentsFieldCountsLoadsAgainstTheLimitAndAFullCircuitRefusesMore) {
    // The circuit must be active before the tool is chosen, so that its field shows "0/8".
    LimitTo(8);
    const MEPSystemRecord circuit = Circuit("Power 1");
    int32_t electrical = ToCode(Discipline::kElectrical);
    support->SetActiveSystem(electrical, circuit);
    StandIn::ToolHost& tools = engine.Tools();
    ASSERT_TRUE(tools.Choose("tz_ElectricalSystem Tool"));
    // Tool group 3 shows loads over the limit.
    EXPECT_EQ(tools.Group(3)->text, "0/8");

    // Five fixtures and a junction box: the box does not count.
    for (int i = 0; i < 5; ++i) Device("NK_LightingFixture", 200.0 * i);
    Device("NK_Junctionbox", 1000);
    // Six clicks add all six devices as members, but the junction box does not count as a load.
    for (int i = 0; i <= 5; ++i) {
        tools.MoveTo({200.0 * i + 50, 50, 0});
        ASSERT_TRUE(tools.Click({200.0 * i + 50, 50, 0}));
    }
    EXPECT_EQ(MemberCount(circuit), 6u);
    EXPECT_EQ(tools.Group(3)->text, "5/8");

    // Up to eight loads, then the circuit-full alert and nothing more.
    for (int i = 0; i < 4; ++i) Device("NK_LightingFixture", 2000 + 200.0 * i);
    const size_t alerts = engine.Alerts().Entries().size();
    // Only three of four more fixtures fit: 5 + 3 reaches 8 loads, and the fourth click raises the
    // circuit-full alert.
    for (int i = 0; i < 4; ++i) {
        tools.MoveTo({2000 + 200.0 * i + 50, 50, 0});
        ASSERT_TRUE(tools.Click({2000 + 200.0 * i + 50, 50, 0}));
    }
    EXPECT_EQ(tools.Group(3)->text, "8/8");
    // Members are 6 + 3 = 9, because the refused fixture was not added.
    EXPECT_EQ(MemberCount(circuit), 9u);
    ASSERT_EQ(engine.Alerts().Entries().size(), alerts + 1);
    EXPECT_EQ(engine.Alerts().Entries().back().message,
              TXString::LoadLocalized("MEPSettings", "Alert_CircuitFull_Title"));
}

TEST_F(SystemCircuitsTest, CreatingACircuitBeyondItsLimitStartsASecondCircuitUndoneInOneStep) {
    LimitTo(2);
    const RVHandle first = Device("NK_LightingFixture", 0, true);
    const RVHandle second = Device("NK_LightingFixture", 200, true);
    const RVHandle third = Device("NK_LightingFixture", 400, true);
    // Reading the systems makes their storage the first time.
    const size_t systems = GetSystems(Discipline::kElectrical).size();
    const std::string before = doc().Dump();
    const size_t steps = engine.Undo().History().size();

    // Two dialogs are queued, one for each circuit the command will ask to name.
    engine.Dialogs().Script(DialogScript().SetText(NewSystem::kName, "Lights 1").OK());
    engine.Dialogs().Script(DialogScript().SetText(NewSystem::kName, "Lights 2").OK());
    ASSERT_TRUE(engine.Menus().Run("CreateSystem", ToCode(Discipline::kElectrical)));

    ASSERT_EQ(GetSystems(Discipline::kElectrical).size(), systems + 2);
    int32_t electrical = ToCode(Discipline::kElectrical);
    const MEPSystemRecord active = support->GetActiveSystem(electrical);
    EXPECT_EQ(active.Name, TXString("Lights 2"));
    // With a limit of 2, the first two fixtures fill Lights 1 and the third starts Lights 2, which
    // becomes active.
    EXPECT_EQ(support->GetSystemObjects(electrical, active), std::vector<RVHandle>{third});
    MEPSystemRecord full;
    for (const MEPSystemRecord& system : GetSystems(Discipline::kElectrical))
        if (system.Name == "Lights 1") full = system;
    EXPECT_EQ(support->GetSystemObjects(electrical, full), (std::vector<RVHandle>{first, second}));
    EXPECT_EQ(engine.Alerts().Entries().back().advice, TXString::LoadLocalized("CreateSystem", "menu3"));

    // Both new systems and their members are one undo step named Create System; undoing it
    // restores the system count and the dump.
    ASSERT_EQ(engine.Undo().History().size(), steps + 1);
    EXPECT_EQ(engine.Undo().History().back().name, TXString("Create System"));
    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_EQ(GetSystems(Discipline::kElectrical).size(), systems);
    EXPECT_TRUE(doc().Dump() == before);
}

TEST_F(SystemCircuitsTest, CancellingTheSecondCircuitKeepsTheFullOneActiveAndNamesWhatWasLeft) {
    LimitTo(2);
    // Four selected fixtures with a limit of 2 need a second circuit, whose dialog is cancelled.
    for (int i = 0; i < 4; ++i) Device("NK_LightingFixture", 200.0 * i, true);
    engine.Dialogs().Script(DialogScript().SetText(NewSystem::kName, "Lights 1").OK());
    engine.Dialogs().Script(DialogScript().Cancel());
    ASSERT_TRUE(engine.Menus().Run("CreateSystem", ToCode(Discipline::kElectrical)));

    int32_t electrical = ToCode(Discipline::kElectrical);
    const MEPSystemRecord active = support->GetActiveSystem(electrical);
    EXPECT_TRUE(active.IsValid());
    EXPECT_EQ(active.Name, TXString("Lights 1"));
    // Lights 1 stays active with its two fixtures.
    EXPECT_EQ(support->GetSystemObjects(electrical, active).size(), 2u);
    // Only one further dialog: the rest is not asked about again.
    EXPECT_EQ(engine.Dialogs().Runs().size(), 2u);
    const StandIn::AlertLog::Entry& left = engine.Alerts().Entries().back();
    // The alert reports the fixtures left unassigned, and its advice text is not empty.
    EXPECT_EQ(left.message, TXString::LoadLocalized("CreateSystem", "Alert_NotAssigned"));
    EXPECT_FALSE(left.advice.IsEmpty());
}

}  // namespace
