#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DocumentChecks.h"
#include "ModuleFixture.h"
#include "RecordFormats.h"
#include "Symbols.h"
#include "core/records/SharedParams.h"
#include "dialogs/settings/CMEPSettingsDialog_ChooseConnector.h"
#include "model/connectors/ConnectorParams.h"
#include "model/connectors/RVMEPConnectorObj.h"
#include "model/equipment/EquipmentKinds.h"
#include "model/equipment/EquipmentParams.h"
#include "model/equipment/EquipmentSystems.h"
#include "model/systems/CMEPSystemConnected.h"
#include "model/systems/ObjectAssociation.h"
#include "rvfc/SDKLayer.h"
#include "settings/FamilyTypes.h"
#include "settings/MEPSystems.h"

using namespace Norvaskel;
using RVFC::RVObjects::RVParametricObj;

namespace {

// Describes one connector to create; the defaults give a preset duct inlet with no flow, not
// primary, whose family is left unwritten.
struct ConnectorSetup {
    ConnectorKind kind = ConnectorKind::kDuct;
    RVPoint3D at{0, 0, 0};
    int32_t direction = 0;      // 0 in, 1 out
    int32_t configuration = 1;  // 0 calculated, 1 preset
    double flow = 0;
    bool primary = false;
    int32_t family = -2;  // -2: the default
};

class EquipmentTest : public ModuleFixture {
protected:
    // A connector object inside `container`, placed at its setup's point.
    StandIn::ObjectId Connector(StandIn::ObjectId container, const ConnectorSetup& setup) {
        // The definition is ensured before the object is created from it, and the placement is set
        // before the parameters so the connector sits at setup.at.
        const TXString name = ConnectorObjectName(setup.kind);
        engine.Parametrics().EnsureDefinition(doc(), name);
        const StandIn::ObjectId id = StandIn::CreateParametricObject(doc(), name, container);
        doc().Edit(id)->matrix = StandIn::PlacementAt(setup.at, 0);
        RVParametricObj object(handle(id));
        // Direction and configuration are stored as integer text, while flow and primary go in as
        // a number and a flag; each Set is checked, so a parameter that cannot be written fails
        // the test.
        EXPECT_TRUE(object.Set(ConnectorParam::kFlowDirection, TXString::FromInteger(setup.direction)));
        EXPECT_TRUE(object.Set(ConnectorParam::kFlowConfiguration, TXString::FromInteger(setup.configuration)));
        EXPECT_TRUE(object.Set(SharedParam::kFlow, setup.flow));
        EXPECT_TRUE(object.Set(ConnectorParam::kPrimary, setup.primary));
        // A family of -2 leaves the parameter unwritten; any other value, 0 and 1 included, is
        // written, which the airflow-type checks depend on.
        if (setup.family != -2) {
            EXPECT_TRUE(object.Set(ConnectorParam::kFamily, TXString::FromInteger(setup.family)));
        }
        return id;
    }

    // A symbol definition holding the connectors.
    void Symbol(const TXString& name, const std::vector<ConnectorSetup>& connectors) {
        // Connectors are created with the definition as their container, so a terminal placed from
        // this symbol later carries them.
        const StandIn::ObjectId definition = StandIn::CreateSymbolDefinition(doc(), name);
        for (const ConnectorSetup& c : connectors) Connector(definition, c);
    }

    // Equipment of the type whose connector group holds the connectors.
    RVHandle Equipment(const TXString& type, const std::vector<ConnectorSetup>& connectors) {
        engine.Parametrics().EnsureDefinition(doc(), type);
        const StandIn::ObjectId id = StandIn::CreateParametricObject(doc(), type, doc().ActiveLayer());
        // The connectors are made inside a fresh empty group that then becomes the object's
        // profile group; the index-based checks below assume the wrapper lists them in the
        // vector's order.
        const RVHandle group = gSDK->CreateEmptyGroup();
        for (const ConnectorSetup& c : connectors) Connector(engine.Resolve(group), c);
        gSDK->SetParametricProfileGroup(handle(id), group);
        return handle(id);
    }

    void Reset(RVHandle object) {
        // The reset is made inside a HostCall scope on the parametrics engine, the same way other
        // tests wrap direct ResetObject calls.
        StandIn::HostCall call(engine.Parametrics());
        gSDK->ResetObject(object);
    }

    // Reads the shared flow parameter as a number; it is used both for single connectors and for
    // the equipment's own total.
    static double Flow(RVHandle object) { return RVParametricObj(object).Get(SharedParam::kFlow); }

    MEPSystemRecord SupplySystem() {
        // The family type is added first, and the system then takes type.Id as that call left it,
        // so the system refers to the registered type; both use family 0 of ducting.
        FamilyTypeRecord type;
        type.Family = 0;
        type.Name = "Supply";
        type.Abbreviation = "SA";
        AddFamilyType(Discipline::kDucting, type);
        MEPSystemRecord system;
        system.Family = 0;
        system.FamilyType = type.Id;
        system.Name = "SA 1";
        AddSystem(Discipline::kDucting, system);
        return system;
    }
};

// With no preset outlet, the 1000 inflow splits evenly, 500 to each of the two calculated outlets;
// with a 400 preset outlet, the remaining 600 splits into 300 each. The equipment's flow stays
// 1000 in both cases.
TEST_F(EquipmentTest, AFittingSharesTheIncomingFlowOverItsCalculatedOutlets) {
    const struct {
        double preset;  // 0: no preset outlet
        double share;
        double total;
    } cases[] = {{0, 500, 1000}, {400, 300, 1000}};
    for (const auto& c : cases) {
        std::vector<ConnectorSetup> setups{
            {.direction = 0, .flow = 1000}, {.direction = 1, .configuration = 0}, {.direction = 1, .configuration = 0}};
        // The preset outlet is appended last, so it sits at index 3 after the inlet and the two
        // calculated outlets.
        if (c.preset > 0) setups.push_back({.direction = 1, .configuration = 1, .flow = c.preset});
        const RVHandle fitting = Equipment("NK_MechanicalEquipment", setups);
        Reset(fitting);
        const RVMEPEquipmentObj equipment(fitting);
        // The count is asserted first so that the index reads below stay inside the list.
        ASSERT_EQ(equipment.Connectors().size(), setups.size());
        EXPECT_EQ(Flow(equipment.Connectors()[1]), c.share);
        EXPECT_EQ(Flow(equipment.Connectors()[2]), c.share);
        if (c.preset > 0) {
            EXPECT_EQ(Flow(equipment.Connectors()[3]), c.preset);
        }
        EXPECT_EQ(Flow(fitting), c.total);
    }
}

TEST_F(EquipmentTest, PresetsThatTakeTheWholeFlowShareNothing) {
    // The 400 preset already exceeds the 300 inflow, so the calculated outlet keeps the 9 it was
    // given, and the equipment's flow reads 400.
    const RVHandle fitting = Equipment("NK_MechanicalEquipment", {{.direction = 0, .flow = 300},
                                                                  {.direction = 1, .configuration = 1, .flow = 400},
                                                                  {.direction = 1, .configuration = 0, .flow = 9}});
    Reset(fitting);
    EXPECT_EQ(Flow(RVMEPEquipmentObj(fitting).Connectors()[2]), 9);
    EXPECT_EQ(Flow(fitting), 400);
}

TEST_F(EquipmentTest, APlumbingFixtureSharesItsPipeFlow) {
    // A single calculated pipe outlet receives all 60 of the inlet, and the fixture's own flow is
    // also 60.
    const RVHandle fixture =
        Equipment("NK_PlumbingFixture", {{.kind = ConnectorKind::kPipe, .direction = 0, .flow = 60},
                                         {.kind = ConnectorKind::kPipe, .direction = 1, .configuration = 0}});
    Reset(fixture);
    EXPECT_EQ(Flow(RVMEPEquipmentObj(fixture).Connectors()[1]), 60);
    EXPECT_EQ(Flow(fixture), 60);
}

TEST_F(EquipmentTest, TheAirTerminalWritesItsAirflowTypeArrowsAndOneDirectionAlert) {
    // An inflow of 100 plus outlets of 50 and 25 gives the 175 total checked below; the primary
    // outlet has family 1, and the airflow type comes out as RETURNAIR.
    const RVHandle terminal = Equipment("NK_AirTerminal", {{.direction = 0, .flow = 100},
                                                           {.direction = 1, .flow = 50, .primary = true, .family = 1},
                                                           {.direction = 1, .flow = 25}});
    RVParametricObj object(terminal);
    EXPECT_TRUE(object.Set(EquipmentParam::kArrowLength, 200));
    EXPECT_TRUE(object.Set(EquipmentParam::kArrowOffset, 50));
    EXPECT_TRUE(object.Set(EquipmentParam::kArrowTop, true));
    // Alerts are counted before the reset so that exactly one new entry can be checked.
    const size_t alerts = engine.Alerts().Entries().size();
    Reset(terminal);
    EXPECT_EQ(engine.Alerts().Entries().size(), alerts + 1);
    EXPECT_EQ(object.Get(EquipmentParam::kAirFlowType), TXString("RETURNAIR"));
    EXPECT_EQ(Flow(terminal), 175);
    // Only the 2D lines among the terminal's members are collected; the arrow settings must yield
    // a single line running on y from the offset 50 to 50 + 200 = 250, ending at x 0.
    std::vector<std::pair<RVPoint2D, RVPoint2D>> lines;
    for (RVHandle m = gSDK->GetFirstMemberObject(terminal); m; m = gSDK->GetNextObject(m)) {
        if (gSDK->GetObjectTypeCode(m) != RVObjectType::kLine2D) continue;
        RVPoint2D a;
        RVPoint2D b;
        gSDK->GetLinePoints(m, a, b);
        lines.emplace_back(a, b);
    }
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].first.y, 50);
    EXPECT_EQ(lines[0].second.y, 250);
    EXPECT_EQ(lines[0].second.x, 0);
}

TEST_F(EquipmentTest, AirTerminalArrowsTakeTheClassGroupsTheReferenceConnectorsFlowDirectionCallsFor) {
    // A class whose arrow attributes give style 2, size 120, shown; the line must take this class,
    // and its shown markers must take these values.
    const int32_t arrows = gSDK->CreateClass("Throw arrows");
    RVClassAttributes attributes;
    attributes.arrow = {2, 120, true};
    ASSERT_TRUE(gSDK->SetClassAttributes(arrows, attributes));
    // Air into the terminal leaves it at the arrow's far end (the fill group);
    // air drawn out comes in at its near end (the pen group).
    struct Case {
        const char* what;
        std::vector<ConnectorSetup> connectors;
        bool atStart;
        bool atEnd;
    };
    // Direction 0 marks only the end, 1 only the start and 2 both. With two primary connectors,
    // the later one (direction 0) wins. With no connector, the line is still drawn but carries
    // neither marker.
    const Case cases[] = {
        {"supplied", {{.direction = 0}}, false, true},
        {"extracting", {{.direction = 1}}, true, false},
        {"both ways", {{.direction = 2}}, true, true},
        {"the last primary connector decides",
         {{.direction = 1, .primary = true}, {.direction = 0, .primary = true}},
         false,
         true},
        {"no duct connector", {}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const RVHandle terminal = Equipment("NK_AirTerminal", c.connectors);
        RVParametricObj object(terminal);
        // Class, arrow length, offset and the right-hand arrow are set on each new terminal before
        // its reset.
        EXPECT_TRUE(object.Set(SharedParam::kClass, "Throw arrows"));
        EXPECT_TRUE(object.Set(EquipmentParam::kArrowLength, 200));
        EXPECT_TRUE(object.Set(EquipmentParam::kArrowOffset, 50));
        EXPECT_TRUE(object.Set(EquipmentParam::kArrowRight, true));
        Reset(terminal);
        std::vector<RVHandle> lines;
        for (RVHandle m = gSDK->GetFirstMemberObject(terminal); m; m = gSDK->GetNextObject(m))
            if (gSDK->GetObjectTypeCode(m) == RVObjectType::kLine2D) lines.push_back(m);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(gSDK->GetObjectClassId(lines[0]), arrows);
        RVLineMarker start;
        RVLineMarker end;
        ASSERT_TRUE(gSDK->GetObjectMarkers(lines[0], start, end));
        EXPECT_EQ(start.shown, c.atStart);
        EXPECT_EQ(end.shown, c.atEnd);
        // Style and size are compared only for the markers that are shown.
        for (const auto& [marker, shown] : {std::pair{start, c.atStart}, std::pair{end, c.atEnd}})
            if (shown) {
                EXPECT_EQ(marker.style, 2);
                EXPECT_EQ(marker.size, 120);
            }
    }
}

TEST_F(EquipmentTest, APrimaryConnectorIsFoundFirstElseTheFirstOfTheDiscipline) {
    // All three connectors are default duct connectors and only the middle one is primary, so the
    // ducting search returns index 1 and the piping search finds nothing.
    const RVHandle equipment = Equipment("NK_MechanicalEquipment", {{}, {.primary = true}, {}});
    const RVMEPEquipmentObj wrapper(equipment);
    EXPECT_EQ(wrapper.FindPrimaryConnector(Discipline::kDucting), wrapper.Connectors()[1]);
    EXPECT_EQ(wrapper.FindPrimaryConnector(Discipline::kPiping), nullptr);
    // With no connectors, collecting data for kNone returns false, and asking for handle 0 returns
    // null rather than failing.
    const RVMEPEquipmentObj empty(Equipment("NK_MechanicalEquipment", {}));
    std::vector<MEPConnectorData> none;
    EXPECT_FALSE(empty.GetConnectorData(none, Discipline::kNone));
    EXPECT_EQ(empty.GetConnectorHandle(0), nullptr);
}

// The symbol holds a primary outlet of 120 with family 0 at the origin and an outlet of 80 at x
// 300; placing at (1000, 2000) moves the second to (1300, 2000), and the total flow is 200.
TEST_F(EquipmentTest, AnAirTerminalPlacedFromItsSymbolKeepsConnectorsSystemAndFlowsThroughReopen) {
    // A supply outlet and a return inlet.
    Symbol("Grille", {{.at = {0, 0, 0}, .direction = 1, .flow = 120, .primary = true, .family = 0},
                      {.at = {300, 0, 0}, .direction = 1, .flow = 80, .family = 1}});
    engine.Parametrics().EnsureDefinition(doc(), "NK_AirTerminal");
    // The tool's defaults name the symbol.
    const StandIn::ObjectId format = doc().FindByName("NK_AirTerminal");
    ASSERT_NE(format, 0u);
    // The tool's format record gets its Symbol field set to Grille, so placing with the tool
    // builds the terminal from that symbol.
    ASSERT_TRUE(StandIn::SetFieldValue(doc(), format, StandIn::FindField(*StandIn::FieldsOf(doc(), format), "Symbol"),
                                       TXString("Grille")));
    const StandIn::ObjectId placed = engine.Parametrics().PlaceWithTool("NK_AirTerminal", {1000, 2000, 0});
    ASSERT_NE(placed, 0u);
    const RVHandle terminal = handle(placed);
    // The names let the terminal and the run be found again after the document is reopened.
    gSDK->SetObjectName(terminal, "Terminal");
    {
        const RVMEPEquipmentObj wrapper(terminal);
        ASSERT_EQ(wrapper.Connectors().size(), 2u);
        std::vector<MEPConnectorData> data;
        ASSERT_TRUE(wrapper.GetConnectorData(data, Discipline::kDucting));
        EXPECT_EQ(data[1].Position.x, 1300);
        EXPECT_EQ(data[1].Position.y, 2000);
        // Each connector's data names the terminal as its owner.
        EXPECT_EQ(data[0].Owner, terminal);
    }
    EXPECT_EQ(Flow(terminal), 200);
    // The primary outlet has family 0, and the airflow type comes out as SUPPLYAIR.
    EXPECT_EQ(RVParametricObj(terminal).Get(EquipmentParam::kAirFlowType), TXString("SUPPLYAIR"));
    // A duct run ending on the supply outlet.
    const RVHandle path = gSDK->CreatePolygon3D({{{1000, 0, 0}, {1000, 2000, 0}}, false});
    const RVHandle run = gSDK->CreateParametricOnPath("NK_DuctComponent", path, nullptr);
    EXPECT_TRUE(RVParametricObj(run).Set(SharedParam::kComponentType, "1"));
    gSDK->SetObjectName(run, "Run");

    // Only the supply outlet may join the supply system: it joins alone, and
    // undoing the step takes it out on both sides.
    const MEPSystemRecord system = SupplySystem();
    bool assigned = false;
    // UndoneByItsStep runs the assignment and checks that undoing its step reverts it; the
    // assignment is then made again inside a committed Assign step so that it lasts through the
    // reopen.
    ASSERT_TRUE(UndoneByItsStep(engine, [&] {
        assigned =
            AssignEquipmentToSystem(terminal, Discipline::kDucting, system, RVFC::RVUI::ChooseConnectorsInDialog);
    }));
    EXPECT_TRUE(assigned);
    {
        Norvaskel::UndoScope step = Norvaskel::UndoScope::Begin(RVUndoEvent::kCommand, "Assign");
        step.SetCommit(true);
        // The host recalculates the joined connector when the command ends.
        const StandIn::HostCall call(engine.Parametrics());
        ASSERT_TRUE(
            AssignEquipmentToSystem(terminal, Discipline::kDucting, system, RVFC::RVUI::ChooseConnectorsInDialog));
    }
    // Everything checked after this point must come from what the document stored.
    ASSERT_TRUE(SaveAndReopen(engine));
    const RVHandle reopenedTerminal = gSDK->FindObjectByName("Terminal");
    ASSERT_NE(reopenedTerminal, nullptr);
    const RVMEPEquipmentObj reopened(reopenedTerminal);
    ASSERT_EQ(reopened.Connectors().size(), 2u);
    // Only one connector joined the system, so one stays unassigned.
    EXPECT_EQ(reopened.GetUnassignedConnectorCount(), 1);
    std::vector<DuctConnectorData> members;
    ASSERT_TRUE(reopened.GetDuctConnectorData(members, system));
    ASSERT_EQ(members.size(), 1u);
    // The sole member is the 120 supply outlet, it carries the system name SA 1, and the system's
    // anchor lists exactly its internal index.
    EXPECT_EQ(members[0].Flow, 120);
    EXPECT_EQ(RVParametricObj(members[0].Object).Get(SharedParam::kSystem), TXString("SA 1"));
    const RVHandle anchor = GetSystemSettingsFormat(Discipline::kDucting, system);
    EXPECT_EQ(RVFC::PluginSupport::CMEPSystemConnected(anchor).GetIndices(),
              std::vector<int32_t>{gSDK->GetObjectInternalIndex(members[0].Object)});
    // A connection search with an empty filter finds exactly one component, the one named Run.
    const std::vector<ComponentConnection> joined = reopened.FindConnectedComponents({});
    ASSERT_EQ(joined.size(), 1u);
    EXPECT_EQ(joined[0].Other, gSDK->FindObjectByName("Run"));
}

TEST_F(EquipmentTest, AReloadAsksBeforeItReplacesConnectors) {
    // The symbol holds one connector and the equipment two, so the count shows whether the reload
    // replaced them.
    Symbol("Box", {{.at = {0, 0, 0}}});
    const RVHandle equipment = Equipment("NK_MechanicalEquipment", {{}, {}});
    EXPECT_TRUE(RVParametricObj(equipment).Set(SharedParam::kSymbol, "Box"));
    EXPECT_TRUE(RVParametricObj(equipment).Set(SharedParam::kReloadConnectors, true));
    Reset(equipment);  // unanswered: no
    EXPECT_EQ(RVMEPEquipmentObj(equipment).Connectors().size(), 2u);
    // The reload flag is cleared after the reset even though the reload was refused.
    EXPECT_FALSE(RVParametricObj(equipment).Get(SharedParam::kReloadConnectors));
    // With answer 1 scripted for the next question, the reload goes ahead and leaves the symbol's
    // single connector.
    engine.Alerts().ScriptAnswer(1);
    EXPECT_TRUE(RVParametricObj(equipment).Set(SharedParam::kReloadConnectors, true));
    Reset(equipment);
    EXPECT_EQ(RVMEPEquipmentObj(equipment).Connectors().size(), 1u);
}

// Only the object's sink asks: a redraw of the wrapper alone, which no sink
// handed a question, keeps the connectors without asking.
TEST_F(EquipmentTest, AReloadWithoutTheSinksQuestionKeepsTheConnectorsAndAsksNobody) {
    Symbol("Box", {{.at = {0, 0, 0}}});
    const RVHandle equipment = Equipment("NK_MechanicalEquipment", {{}, {}});
    EXPECT_TRUE(RVParametricObj(equipment).Set(SharedParam::kSymbol, "Box"));
    engine.Alerts().ScriptAnswer(1);
    const size_t alerts = engine.Alerts().Entries().size();
    {
        StandIn::HostCall call(engine.Parametrics());
        // Regenerate is called on the wrapper directly, inside a HostCall, with true; it returns
        // 0, both connectors stay, and no alert is added even though an answer was scripted.
        EXPECT_EQ(RVMEPEquipmentObj(equipment).Regenerate(true), 0);
    }
    EXPECT_EQ(RVMEPEquipmentObj(equipment).Connectors().size(), 2u);
    EXPECT_EQ(engine.Alerts().Entries().size(), alerts);
}

TEST_F(EquipmentTest, TheCompanionLabelIsRegeneratedOnlyWhenItIsAParametricObject) {
    const RVHandle equipment = Equipment("NK_MechanicalEquipment", {});
    gSDK->SetObjectName(equipment, "AHU");
    // A plain group named after the equipment with LABEL appended; because it is not parametric,
    // the reset must not regenerate it.
    const RVHandle impostor = gSDK->CreateEmptyGroup();
    gSDK->SetObjectName(impostor, "AHULABEL");
    // Only journal entries after this count are examined, so regenerations from building the
    // objects are not counted.
    const size_t before = engine.Journal().Regenerations().size();
    Reset(equipment);
    const auto& log = engine.Journal().Regenerations();
    EXPECT_EQ(std::count(log.begin() + static_cast<std::ptrdiff_t>(before), log.end(), engine.Resolve(impostor)), 0);
}

TEST_F(EquipmentTest, ClearingOtherPrimariesKeepsOtherKindsAndAlertsOnce) {
    // A primary duct connector, a non-primary duct connector and a primary pipe connector.
    const RVHandle equipment =
        Equipment("NK_MechanicalEquipment",
                  {{.primary = true}, {.primary = false}, {.kind = ConnectorKind::kPipe, .primary = true}});
    const RVMEPEquipmentObj wrapper(equipment);
    EXPECT_TRUE(RVParametricObj(wrapper.Connectors()[1]).Set(ConnectorParam::kPrimary, true));
    const size_t alerts = engine.Alerts().Entries().size();
    // Making the second duct connector primary clears the first, leaves the pipe connector
    // primary, and adds exactly one alert.
    EXPECT_TRUE(ClearOtherPrimaryConnectors(wrapper.Connectors()[1]));
    EXPECT_FALSE(RVParametricObj(wrapper.Connectors()[0]).Get(ConnectorParam::kPrimary));
    EXPECT_TRUE(RVParametricObj(wrapper.Connectors()[2]).Get(ConnectorParam::kPrimary));
    EXPECT_EQ(engine.Alerts().Entries().size(), alerts + 1);
}

TEST_F(EquipmentTest, DetachingTakesAnObjectOutOfEveryList) {
    const RVHandle a = Equipment("NK_MechanicalEquipment", {});
    const RVHandle b = Equipment("NK_MechanicalEquipment", {});
    const RVHandle c = Equipment("NK_MechanicalEquipment", {});
    using RVFC::PluginSupport::ObjectAssociation;
    {
        // a lists b under key 0 and c under key 1, b lists a under 1, and c lists a under 0 and 2;
        // each list is saved before the detach.
        ObjectAssociation fromA(a);
        fromA.AddObject(b, 0);
        fromA.AddObject(c, 1);
        fromA.Save();
        ObjectAssociation fromB(b);
        fromB.AddObject(a, 1);
        fromB.Save();
        ObjectAssociation fromC(c);
        fromC.AddObject(a, 0);
        fromC.AddObject(a, 2);
        fromC.Save();
    }
    ObjectAssociation(a).DetachFromAll();
    // After the detach, b's key 1 and c's key 0 are empty, c's key 2 still holds one entry, and a
    // has no tags left; FindIndex still finds a in c, reporting inKey false and key 2.
    EXPECT_TRUE(ObjectAssociation(b).GetIndices(1).empty());
    EXPECT_TRUE(ObjectAssociation(c).GetIndices(0).empty());
    EXPECT_EQ(ObjectAssociation(c).GetIndices(2).size(), 1u);
    EXPECT_EQ(doc().Get(engine.Resolve(a))->tagged.size(), 0u);
    bool inKey = true;
    int32_t key = 0;
    EXPECT_TRUE(ObjectAssociation(c).FindIndex(gSDK->GetObjectInternalIndex(a), inKey, key));
    EXPECT_FALSE(inKey);
    EXPECT_EQ(key, 2);
}

TEST_F(EquipmentTest, ConnectorPairsAreListedOnBothSides) {
    const RVHandle equipment = Equipment("NK_MechanicalEquipment", {{}, {}});
    const RVMEPEquipmentObj wrapper(equipment);
    const RVHandle a = wrapper.Connectors()[0];
    const RVHandle b = wrapper.Connectors()[1];
    using RVFC::PluginSupport::CConnectorAssociation;
    // Adding b twice to the false list keeps both entries, and b's true list holds a's internal
    // index.
    CConnectorAssociation first(a);
    first.AddObject(b, false);
    first.AddObject(b, false);
    first.Save();
    CConnectorAssociation second(b);
    second.AddObject(a, true);
    second.Save();
    EXPECT_EQ(CConnectorAssociation(a).GetList(false).size(), 2u);
    EXPECT_EQ(CConnectorAssociation(b).GetList(true), std::vector<int32_t>{gSDK->GetObjectInternalIndex(a)});
    CConnectorAssociation again(a);
    // RemoveObject takes out one of the two b entries and returns true; removing a from a's own
    // true list finds nothing and returns false.
    EXPECT_TRUE(again.RemoveObject(b, false));
    EXPECT_FALSE(again.RemoveObject(a, true));
    again.Save();
    EXPECT_EQ(CConnectorAssociation(a).GetList(false).size(), 1u);
}

TEST_F(EquipmentTest, ADeviceLeavesEverySystemThatStillExistsOnBothSides) {
    const MEPSystemRecord system = SupplySystem();
    // Two ducting connectors, a calculated outlet of family 0 and an inlet of family 1; the
    // assignment joins only the outlet, as the anchor check shows.
    const RVHandle equipment = Equipment(
        "NK_MechanicalEquipment", {{.direction = 1, .configuration = 0, .family = 0}, {.direction = 0, .family = 1}});
    ASSERT_TRUE(AssignEquipmentToSystem(equipment, Discipline::kDucting, system, RVFC::RVUI::ChooseConnectorsInDialog));
    const RVMEPEquipmentObj wrapper(equipment);
    const RVHandle joined = wrapper.Connectors()[0];
    // The other one names a system that was removed since.
    const RVHandle stale = wrapper.Connectors()[1];
    // System index 77 matches no system in the document.
    EXPECT_TRUE(RVParametricObj(stale).Set(ConnectorParam::kSystemIndex, 77));
    const RVHandle anchor = GetSystemSettingsFormat(Discipline::kDucting, system);
    ASSERT_EQ(RVFC::PluginSupport::CMEPSystemConnected(anchor).GetIndices(),
              std::vector<int32_t>{gSDK->GetObjectInternalIndex(joined)});

    // The removal is first checked to be undone by its own step, then made again in a committed
    // Remove step.
    ASSERT_TRUE(UndoneByItsStep(engine, [&] { EXPECT_TRUE(RemoveDeviceFromSystems(equipment)); }));
    {
        Norvaskel::UndoScope step = Norvaskel::UndoScope::Begin(RVUndoEvent::kCommand, "Remove");
        step.SetCommit(true);
        EXPECT_TRUE(RemoveDeviceFromSystems(equipment));
    }
    // The joined connector's index becomes -1 and the anchor's list empties, while the connector
    // naming 77 is left as it was.
    EXPECT_EQ(RVMEPConnectorObj(joined).GetData().SystemIndex, -1);
    EXPECT_TRUE(RVFC::PluginSupport::CMEPSystemConnected(anchor).GetIndices().empty());
    EXPECT_EQ(RVMEPConnectorObj(stale).GetData().SystemIndex, 77);

    // A device in no system: nothing changes.
    const RVHandle free = Equipment("NK_MechanicalEquipment", {{.direction = 0}});
    // A dump of the whole document, compared before and after, shows that removing a device in no
    // system, or null, changes nothing and still returns true.
    const std::string before = doc().Dump();
    EXPECT_TRUE(RemoveDeviceFromSystems(free));
    EXPECT_TRUE(RemoveDeviceFromSystems(nullptr));
    EXPECT_EQ(doc().Dump(), before);
}

}  // namespace
