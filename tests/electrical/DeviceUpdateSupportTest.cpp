/*
 * Tests how the electrical device update support reacts when devices are placed with the tool,
 * copied, deleted or reset. The cases cover which object types it watches, how copied switches and
 * panels are numbered, and when copies join a circuit that has a component limit or are turned
 * away. They also cover how deleting or importing a device changes circuit membership and the
 * circuit object. The fixture starts the engine's update supports and builds symbols with one or
 * two electrical connectors for the device types, and helpers place, copy, join and inspect
 * connectors. Most tests compare document dumps taken before a gesture and after its undo, which
 * checks that each gesture is a single undoable step.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CircuitObjectFixture.h"
#include "CircuitType.h"
#include "DocumentChecks.h"
#include "EditGestures.h"
#include "ElectricalFamilyTypes.h"
#include "ModuleFixture.h"
#include "Pictures.h"
#include "Symbols.h"
#include "TempFolder.h"
#include "TickMarkProfile.h"
#include "core/records/ComponentCodes.h"
#include "dialogs/settings/CMEPSettingsDialog_NewSystem.h"
#include "electrical/IObjUpdateSupport_ElectricalDevice.h"
#include "model/circuits/CircuitLookups.h"
#include "model/circuits/RVCircuitObj.h"
#include "model/connectors/ConnectorParams.h"
#include "model/connectors/RVMEPConnectorObj.h"
#include "model/electrical/DeviceParams.h"
#include "model/electrical/PanelParams.h"
#include "model/electrical/RVDeviceObj.h"
#include "model/systems/SystemConnections.h"
#include "rvfc/RVParametricObj.h"
#include "rvfc/SDKLayer.h"
#include "settings/FamilyTypeSettings.h"
#include "settings/FamilyTypes.h"
#include "settings/MEPSystems.h"

using namespace Norvaskel;
using RVFC::RVObjects::RVParametricObj;
using StandIn::ObjectId;

// Devices placed, copied and deleted as the user does it, with the module's
// update supports listening.
class DeviceUpdateSupportTest : public ModuleFixture {
protected:
    // Updates start before any symbol, type or device exists, so the supports are already
    // listening when the tests create objects.
    DeviceUpdateSupportTest() {
        engine.Updates().Start();
        DefineCircuitType(doc());
        LoadFamilyTypes(Discipline::kElectrical);
        // "Outlet" carries one electrical connector and "Twin" two; only NK_ElectricalFixture uses
        // "Twin", which the two-circuit test relies on.
        MakeSymbol("Outlet", 1);
        MakeSymbol("Twin", 2);
        for (const char* type : {"NK_LightingFixture", "NK_ElectricalSwitch", "NK_BranchPanel", "NK_DataPanel"})
            UseSymbol(type, "Outlet");
        UseSymbol("NK_ElectricalFixture", "Twin");
    }

    // Ensures the connector's parametric definition exists, then creates `connectors` connector
    // objects inside the new symbol; a count of 0 leaves the symbol empty.
    void MakeSymbol(const char* name, int connectors) {
        const ObjectId symbol = StandIn::CreateSymbolDefinition(doc(), name);
        const TXString connector = ConnectorObjectName(ConnectorKind::kElectrical);
        engine.Parametrics().EnsureDefinition(doc(), connector);
        for (int i = 0; i < connectors; ++i) StandIn::CreateParametricObject(doc(), connector, symbol);
    }
    // Writes the symbol name into the type format's "Symbol" field; as a gtest ASSERT in a void
    // helper, a failure returns from this helper only.
    void UseSymbol(const char* type, const char* symbol) {
        const ObjectId format = engine.Parametrics().EnsureDefinition(doc(), type);
        ASSERT_TRUE(StandIn::SetFieldValue(
            doc(), format, StandIn::FindField(*StandIn::FieldsOf(doc(), format), "Symbol"), TXString(symbol)));
    }

    ObjectId Place(const char* type, double x) { return engine.Parametrics().PlaceWithTool(type, {x, 0, 0}); }
    // Each copy is offset 1000 along y from its source, so copies never sit on the original.
    ObjectId Copy(ObjectId object) { return engine.Gestures().Copy(object, {0, 1000, 0}); }
    // at() throws std::out_of_range when the device has fewer connectors than index + 1, e.g.
    // index 1 on an "Outlet" device.
    RVHandle ConnectorOf(ObjectId device, size_t index = 0) {
        return RVDeviceObj(handle(device)).Connectors().at(index);
    }
    // The tests read -1 from this as "in no system".
    int32_t SystemOf(ObjectId device, size_t index = 0) {
        return RVParametricObj(ConnectorOf(device, index)).Get(ConnectorParam::kSystemIndex);
    }

    // Registers a power-type circuit of family 0 and returns the record; tests compare connector
    // system indexes against its Id.
    MEPSystemRecord Circuit(const char* name) {
        MEPSystemRecord circuit;
        circuit.Name = name;
        circuit.Family = 0;
        circuit.FamilyType = kPowerType;
        AddSystem(Discipline::kElectrical, circuit);
        return circuit;
    }
    // The device's connector joins the circuit in a step of its own, as the
    // system tool does it.
    void Join(ObjectId device, const MEPSystemRecord& circuit, size_t index = 0) {
        // The HostCall lives to the end of the function, so the undo step, the join and the reset
        // all run inside it.
        const StandIn::HostCall call(engine.Parametrics());
        UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "Join");
        step.SetCommit(true);
        // Each object is recorded before it is changed, so undoing "Join" restores both the
        // connector and the device.
        step.RecordBeforeModify(ConnectorOf(device, index));
        EXPECT_TRUE(RVElectricalConnectorObj(ConnectorOf(device, index)).JoinSystem(circuit));
        step.RecordBeforeModify(handle(device));
        // Resetting the device after the join lets it redraw with its new circuit inside the same
        // step.
        gSDK->ResetObject(handle(device));
    }
    std::vector<RVHandle> Members(const MEPSystemRecord& circuit) {
        return SystemMembers(Discipline::kElectrical, circuit);
    }
    // Reads the current power-type settings and changes only MaxComponents before saving; the
    // tests use 0 as "no limit".
    void SetMaxComponents(int32_t max) {
        ElectricalFamilyTypeSettings settings;
        ReadElectricalFamilyTypeSettings(kPowerType, settings);
        settings.MaxComponents = max;
        settings.Save();
    }
    // Counts every alert with the localized circuit-full title since the engine started, so tests
    // check running totals such as 1 and then 2.
    size_t CircuitFullAlerts() {
        const TXString title = TXString::LoadLocalized("MEPSettings", "Alert_CircuitFull_Title");
        const auto& entries = engine.Alerts().Entries();
        return static_cast<size_t>(
            std::count_if(entries.begin(), entries.end(), [&](const auto& entry) { return entry.message == title; }));
    }
    // Linear scan; returns nullptr when no circuit object carries the circuit's Id, as in the
    // import test before the reset.
    RVHandle CircuitObjectOf(const MEPSystemRecord& circuit) {
        for (RVHandle object : GetAllCircuitObjects())
            if (RVCircuitObj(object).GetSystemID() == circuit.Id) return object;
        return nullptr;
    }
    // Counts journal regenerations of the object's id; only the growth between two calls is
    // meaningful.
    size_t Resets(RVHandle object) {
        const ObjectId id = engine.Resolve(object);
        return static_cast<size_t>(
            std::count(engine.Journal().Regenerations().begin(), engine.Journal().Regenerations().end(), id));
    }
};

// Finds the support by its kID and checks the universal names it watches in their exact order, not
// as a set.
TEST_F(DeviceUpdateSupportTest, WatchesEveryDeviceTypeTheHostKnowsInItsOrder) {
    const auto& supports = engine.Updates().Supports();
    const auto support = std::find_if(supports.begin(), supports.end(), [](const auto& s) {
        return s.id == RerureVidez::Extension::IObjUpdateSupport_ElectricalDevice::kID;
    });
    ASSERT_NE(support, supports.end());
    std::vector<std::string> watched;
    for (const auto& watch : support->watches) watched.emplace_back(watch.universalName.str());
    // "NK_CircuitBreaker" names no object type, so the host watches nothing
    // for it.
    EXPECT_EQ(watched, (std::vector<std::string>{
                           "NK_ElectricalFixture", "NK_CommunicationDevice", "NK_DataDevice", "NK_ElectricalDevice",
                           "NK_FireAlarmDevice", "NK_OtherElectricalDevice", "NK_LightingFixture",
                           "NK_ElectricalSwitch", "NK_NurseCallDevice", "NK_SecurityDevice", "NK_TelephoneDevice",
                           "NK_BranchPanel", "NK_SwitchBoard", "NK_DataPanel", "NK_Junctionbox", "NK_DataSwitch"}));
}

TEST_F(DeviceUpdateSupportTest, ACopiedSwitchOrPanelGetsTheNextFreeNumberAndTheOriginalKeepsItsOwn) {
    struct Case {
        const char* type;
        RVFC::RVParam<int32_t> number;
    };
    // Switches number through kSwitchID and both panel types through kPanelID.
    for (const Case& c : {Case{"NK_ElectricalSwitch", DeviceParam::kSwitchID},
                          Case{"NK_BranchPanel", PanelParam::kPanelID}, Case{"NK_DataPanel", PanelParam::kPanelID}}) {
        SCOPED_TRACE(c.type);
        // Each case runs in a new document, so numbers from the previous case play no part.
        engine.NewDocument();
        UseSymbol(c.type, "Outlet");
        const ObjectId original = Place(c.type, 0);
        ASSERT_NE(original, 0u);
        EXPECT_TRUE(RVParametricObj(handle(original)).Set(c.number, 4));
        // The dump is taken after the original is set to 4, so the undo check covers only the two
        // copies.
        const std::string before = DumpApartFromCounters(doc());

        const ObjectId copy = Copy(original);
        ASSERT_NE(copy, 0u);
        EXPECT_EQ(RVParametricObj(handle(copy)).Get(c.number), 5);
        EXPECT_EQ(RVParametricObj(handle(original)).Get(c.number), 4);
        // A second copy counts the first.
        EXPECT_EQ(RVParametricObj(handle(Copy(original))).Get(c.number), 6);

        // Two undos remove the two copies, which shows each copy is one undo step including its
        // renumbering.
        ASSERT_TRUE(engine.Undo().UndoLast());
        ASSERT_TRUE(engine.Undo().UndoLast());
        EXPECT_EQ(DocumentDifference(before, DumpApartFromCounters(doc())), "");
    }
}

TEST_F(DeviceUpdateSupportTest, CopiesJoinTheCircuitUntilItIsFullThenOneIsTurnedAwayWithTheAlertAndNothingElseChanges) {
    // With a limit of 10, the first device plus nine copies fill the circuit exactly.
    SetMaxComponents(10);
    const MEPSystemRecord lights = Circuit("Lights");
    const ObjectId first = Place("NK_LightingFixture", 0);
    Join(first, lights);
    for (int i = 1; i < 10; ++i) ASSERT_EQ(SystemOf(Copy(first)), lights.Id) << i;
    EXPECT_EQ(Members(lights).size(), 10u);
    EXPECT_EQ(CircuitFullAlerts(), 0u);

    const std::vector<RVHandle> members = Members(lights);
    // The dump is taken before the eleventh copy; one undo then restores it, so the turned-away
    // copy adds no extra step or change.
    const std::string before = DumpApartFromCounters(doc());
    const ObjectId refused = Copy(first);
    ASSERT_NE(refused, 0u);
    EXPECT_EQ(CircuitFullAlerts(), 1u);
    EXPECT_EQ(SystemOf(refused), -1);
    // The refused copy's connector keeps its primary flag even though it joins no system.
    EXPECT_TRUE(RVParametricObj(ConnectorOf(refused)).Get(ConnectorParam::kPrimary));
    EXPECT_EQ(Members(lights), members);
    EXPECT_EQ(SystemOf(first), lights.Id);
    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_EQ(DocumentDifference(before, DumpApartFromCounters(doc())), "");

    // Without a limit a copy always joins.
    SetMaxComponents(0);
    EXPECT_EQ(SystemOf(Copy(first)), lights.Id);
    EXPECT_EQ(Members(lights).size(), 11u);
    EXPECT_EQ(CircuitFullAlerts(), 1u);
}

TEST_F(DeviceUpdateSupportTest, AConnectorTurnedAwayKeepsNoOtherConnectorOfTheCopyOutOfItsOwnCircuit) {
    // Trace: A gets twin connector 0 and the light, so 2 members and full; B gets twin connector 1
    // only, so 1 member.
    SetMaxComponents(2);
    const MEPSystemRecord a = Circuit("A"), b = Circuit("B");
    const ObjectId twin = Place("NK_ElectricalFixture", 0);
    const ObjectId light = Place("NK_LightingFixture", 2000);
    Join(twin, a, 0);
    Join(twin, b, 1);
    Join(light, a);  // A is full, B has room for one more

    // Connector 0 is refused by full A while connector 1 joins B, bringing B to 2; one alert.
    const ObjectId copy = Copy(twin);
    EXPECT_EQ(SystemOf(copy, 0), -1);
    EXPECT_EQ(SystemOf(copy, 1), b.Id);
    EXPECT_EQ(Members(b).size(), 2u);
    EXPECT_EQ(CircuitFullAlerts(), 1u);

    // Both full now: both connectors are turned away, the user told once.
    const ObjectId again = Copy(twin);
    EXPECT_EQ(SystemOf(again, 0), -1);
    EXPECT_EQ(SystemOf(again, 1), -1);
    // The total goes from 1 to 2, so two refused connectors on one copy raise a single alert.
    EXPECT_EQ(CircuitFullAlerts(), 2u);
    EXPECT_EQ(Members(a).size(), 2u);
    EXPECT_EQ(Members(b).size(), 2u);
}

TEST_F(DeviceUpdateSupportTest, ACopyOfADeviceWhoseCircuitIsGoneEndsInNoSystem) {
    const MEPSystemRecord lights = Circuit("Lights");
    const ObjectId first = Place("NK_LightingFixture", 0);
    Join(first, lights);
    // Index 77 is set outside an undo step; the test expects it to match no circuit here.
    EXPECT_TRUE(RVParametricObj(ConnectorOf(first)).Set(ConnectorParam::kSystemIndex, 77));
    const ObjectId copy = Copy(first);
    EXPECT_EQ(SystemOf(copy), -1);
    // The connector stays a power connector: its family is its own.
    EXPECT_EQ(RVParametricObj(ConnectorOf(copy)).Get(ConnectorParam::kFamily), TXString("0"));
    EXPECT_EQ(CircuitFullAlerts(), 0u);
}

// Checks that deletion, the circuit's membership change and its redraw all share the "Delete"
// step.
TEST_F(DeviceUpdateSupportTest, DeletingADeviceTakesItOutOfItsCircuitAndRedrawsItInOneUndoableStep) {
    const MEPSystemRecord lights = Circuit("Lights");
    const ObjectId first = Place("NK_LightingFixture", 0);
    const ObjectId second = Place("NK_LightingFixture", 1000);
    Join(first, lights);
    Join(second, lights);
    const RVHandle circuit = CircuitObjectOf(lights);
    ASSERT_NE(circuit, nullptr);
    // Regeneration count before the delete; the later check only needs it to grow.
    const size_t resets = Resets(circuit);
    const std::string before = DumpApartFromCounters(doc());

    ASSERT_TRUE(engine.Gestures().Delete(first));
    EXPECT_FALSE(doc().Alive(first));
    EXPECT_EQ(Members(lights), std::vector<RVHandle>{ConnectorOf(second)});
    EXPECT_GT(Resets(circuit), resets);
    EXPECT_EQ(engine.Undo().History().back().name, TXString("Delete"));

    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_EQ(DocumentDifference(before, DumpApartFromCounters(doc())), "");
    EXPECT_EQ(Members(lights).size(), 2u);
}

// Simulates an imported device: its connector names the circuit, but the circuit neither lists it
// nor has a circuit object yet.
TEST_F(DeviceUpdateSupportTest, ANewDeviceLeavesTheSystemsItCarriesAndTheirCircuitIsMade) {
    const MEPSystemRecord lights = Circuit("Lights");
    const ObjectId device = Place("NK_LightingFixture", 0);
    // Made with the circuit's number already in its connector, as an import
    // brings it: the circuit does not list it.
    EXPECT_TRUE(RVParametricObj(ConnectorOf(device)).Set(ConnectorParam::kSystemIndex, lights.Id));
    ASSERT_EQ(CircuitObjectOf(lights), nullptr);
    // Saved so the test can show the reset clears the system index but leaves the family alone.
    const TXString family = RVParametricObj(ConnectorOf(device)).Get(ConnectorParam::kFamily);
    const std::string before = DumpApartFromCounters(doc());
    {
        const StandIn::HostCall call(engine.Parametrics());
        UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "Import");
        step.SetCommit(true);
        // The host's step holds the object it made, whose identifier the
        // supports give it now.
        step.RecordBeforeModify(handle(device));
        // The reset event is raised inside the "Import" step; afterwards the connector's index is
        // -1, the circuit object exists and lists no members.
        engine.Updates().RaiseObjectEvent(handle(device), RerureVidez::Extension::RVObjectEvent::kReset);
    }
    EXPECT_EQ(SystemOf(device), -1);
    EXPECT_EQ(RVParametricObj(ConnectorOf(device)).Get(ConnectorParam::kFamily), family);
    EXPECT_NE(CircuitObjectOf(lights), nullptr);
    EXPECT_TRUE(Members(lights).empty());
    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_EQ(DocumentDifference(before, DumpApartFromCounters(doc())), "");
}

// The user's session: three lighting fixtures and a panel placed, a circuit
// made of the fixtures, a tag dragged, one fixture copied and another
// deleted. Each gesture is one undo step; undoing them all gives back the
// drawing before them, the document reopens as it was saved, and its plan
// shows the circuit's wires and tags.
TEST_F(DeviceUpdateSupportTest, ASessionOfPlacingCircuitingDraggingCopyingAndDeletingIsUndoneStepByStep) {
    using NewSystem = RVFC::RVUI::CMEPSettingsDialog_NewSystem;
    (void)GetSystems(Discipline::kElectrical);  // the storage, made the first time it is read
    ProfileTickMarks(doc(), 40, 120);
    // Baseline dump and history size; everything the session adds is undone back to these.
    const std::string empty = DumpApartFromCounters(doc());
    const size_t steps = engine.Undo().History().size();
    std::vector<ObjectId> lights;
    // Three fixtures at x 0, 1000 and 2000; the panel at -2000 is the first panel and gets number
    // 1.
    for (int i = 0; i < 3; ++i) lights.push_back(Place("NK_LightingFixture", 1000.0 * i));
    const ObjectId panel = Place("NK_BranchPanel", -2000);
    ASSERT_NE(panel, 0u);
    EXPECT_EQ(RVParametricObj(handle(panel)).Get(PanelParam::kPanelID), 1);

    // The three fixtures are selected so the CreateSystem menu builds the circuit from them.
    for (ObjectId light : lights) gSDK->SetObjectSelected(handle(light), 1);
    // Scripted answers for the new-system dialog: name "Lights 1", one pole, neutral and ground
    // wires on, then OK.
    engine.Dialogs().Script(StandIn::DialogScript()
                                .SetText(NewSystem::kName, "Lights 1")
                                .ChooseText(NewSystem::kPoles, "1")
                                .SetState(NewSystem::kNeutralWire, 1)
                                .SetState(NewSystem::kGroundWire, 1)
                                .OK());
    ASSERT_TRUE(engine.Menus().Run("CreateSystem", ToCode(Discipline::kElectrical)));
    MEPSystemRecord circuit;
    // Picks the system by name; if none matches, `circuit` stays default-built and the next
    // assertion fails.
    for (const MEPSystemRecord& system : GetSystems(Discipline::kElectrical))
        if (system.Name == "Lights 1") circuit = system;
    ASSERT_EQ(Members(circuit).size(), 3u);
    ASSERT_NE(CircuitObjectOf(circuit), nullptr);
    for (ObjectId light : lights) gSDK->SetObjectSelected(handle(light), 0);

    // The second member's tag, dragged by its handle.
    const RVHandle second = Members(circuit).at(1);
    const RVPoint2D tag = TagPosition(second);
    // Presses handle 1 of the circuit object and drags it by (150, 250); the second member's tag
    // must move by exactly that.
    ASSERT_TRUE(engine.Handles().Press(engine.Resolve(CircuitObjectOf(circuit)), 1));
    ASSERT_TRUE(engine.Handles().DragBy({150, 250, 0}));
    ASSERT_TRUE(engine.Handles().Release());
    const RVPoint2D dragged = TagPosition(second);
    EXPECT_DOUBLE_EQ(dragged.x - tag.x, 150);
    EXPECT_DOUBLE_EQ(dragged.y - tag.y, 250);

    const ObjectId copy = Copy(lights[0]);
    EXPECT_EQ(SystemOf(copy), circuit.Id);
    // After the copy joins, deleting the second fixture leaves the first, the third and the copy:
    // 3 members.
    ASSERT_TRUE(engine.Gestures().Delete(lights[1]));
    EXPECT_EQ(Members(circuit).size(), 3u);
    EXPECT_EQ(CircuitFullAlerts(), 0u);
    // 8 steps: four placements, the circuit, the drag, the copy and the delete.
    ASSERT_EQ(engine.Undo().History().size(), steps + 8);

    const std::string session = DumpApartFromCounters(doc());
    ASSERT_TRUE(DrawPictures(engine, "circuit-session"));
    const TempFolder folder;
    std::string error;
    // Saved before undoing, so the file holds the session state the reopen is compared with.
    ASSERT_TRUE(engine.SaveDocument(folder.path() / "session.rvdoc", error)) << error;

    while (engine.Undo().History().size() > steps) ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_EQ(DocumentDifference(empty, DumpApartFromCounters(doc())), "");

    // Reopening must give back the session dump, not the empty one reached by undoing.
    ASSERT_TRUE(engine.OpenDocument(folder.path() / "session.rvdoc", error)) << error;
    EXPECT_EQ(DocumentDifference(session, DumpApartFromCounters(doc())), "");
}
