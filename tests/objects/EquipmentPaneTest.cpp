/*
 * Drives the MEP equipment object-info panes through the test engine's palette and checks what
 * their widgets show and what their edits write. The fixture builds parametric equipment whose
 * profile group holds connector objects described by Outlet values. Show attaches a pane to the
 * palette for that object, and Widget, Visible and Text read widgets back by the IDs the pane
 * declares. Tests step through connectors, type into rows and press buttons. They then compare
 * document dumps, undo history or parameters before and after, to check that each edit reaches the
 * intended connector and can be undone.
 */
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
#include "model/equipment/EquipmentSystems.h"
#include "model/equipment/RVMEPEquipmentObj.h"
#include "objects/equipment/CProviderShapePane_MEPEquipment.h"
#include "rvfc/RVCOMPtr.h"
#include "rvfc/RVObject.h"
#include "rvfc/SDKLayer.h"
#include "settings/FamilyTypes.h"
#include "settings/MEPSystems.h"
#include "systems/IMEPSystemSupport.h"
#include "ui/dialogs/CChooseResourceDialog.h"

using namespace Norvaskel;
using RVFC::RVObjects::RVParametricObj;
using StandIn::DialogScript;

namespace {

// Describes one connector to build under equipment. The defaults give a non-primary duct connector
// at the origin with zero flow and zero bounds, so a test written as {} or with designated
// initializers states only what it varies.
struct Outlet {
    ConnectorKind kind = ConnectorKind::kDuct;
    RVPoint3D at{0, 0, 0};
    double flow = 0;
    bool primary = false;
    int32_t configuration = 1;  // preset
    // The flow warning test treats a bound of 0 as no limit on that side. With both bounds 0, a
    // flow of 900 raises no warning.
    double minFlow = 0;
    double maxFlow = 0;
};

// Adds object builders and widget readers on top of ModuleFixture. Every helper works on the
// fixture's one engine and document, so all objects made in a test live in the same document the
// palette shows.
class EquipmentPaneTest : public ModuleFixture {
protected:
    // Creates one connector object of the outlet's kind inside container and places it at
    // outlet.at with no rotation. Each parameter write is wrapped in EXPECT_TRUE, so a rejected
    // parameter fails the test but the object is still returned. The definition is ensured before
    // creation because the object is made from that named definition.
    RVHandle Connector(StandIn::ObjectId container, const Outlet& outlet) {
        const TXString name = ConnectorObjectName(outlet.kind);
        engine.Parametrics().EnsureDefinition(doc(), name);
        const StandIn::ObjectId id = StandIn::CreateParametricObject(doc(), name, container);
        doc().Edit(id)->matrix = StandIn::PlacementAt(outlet.at, 0);
        RVParametricObj object(handle(id));
        EXPECT_TRUE(object.Set(ConnectorParam::kPrimary, outlet.primary));
        // An electrical outlet therefore only ever gets its primary flag written, and its flow,
        // configuration and bounds fields are ignored.
        if (outlet.kind == ConnectorKind::kElectrical) return handle(id);  // it carries no flow
        EXPECT_TRUE(object.Set(SharedParam::kFlow, outlet.flow));
        // The flow configuration parameter is written as text, so the integer is converted first;
        // the default 1 becomes "1".
        EXPECT_TRUE(object.Set(ConnectorParam::kFlowConfiguration, TXString::FromInteger(outlet.configuration)));
        EXPECT_TRUE(object.Set(ConnectorParam::kMinFlow, outlet.minFlow));
        EXPECT_TRUE(object.Set(ConnectorParam::kMaxFlow, outlet.maxFlow));
        return handle(id);
    }

    // Creates an object of the given type on the active layer, builds its connectors in a fresh
    // empty group, then hands that group over as the object's profile group. Connectors are
    // created in outlets order, and the tests rely on that order as the index order:
    // ConnectorAt(terminal, 1) is the connector the pane counts as 2/N. An empty outlets vector
    // yields equipment with an empty connector group.
    RVHandle Equipment(const TXString& type, const std::vector<Outlet>& outlets) {
        engine.Parametrics().EnsureDefinition(doc(), type);
        const StandIn::ObjectId id = StandIn::CreateParametricObject(doc(), type, doc().ActiveLayer());
        const RVHandle group = gSDK->CreateEmptyGroup();
        for (const Outlet& outlet : outlets) Connector(engine.Resolve(group), outlet);
        gSDK->SetParametricProfileGroup(handle(id), group);
        return handle(id);
    }

    // The index is zero-based, so index 1 is the pane's "2/N" position.
    RVHandle ConnectorAt(RVHandle equipment, size_t index) {
        return RVMEPEquipmentObj(equipment).GetConnectorHandle(index);
    }

    // Registers a ducting family type named Supply and then a system "SA 1" that refers to it
    // through type.Id. That Id is read only after AddFamilyType, so the type must be added first.
    // The returned record is what tests join connectors to and compare against the active system.
    MEPSystemRecord SupplySystem() {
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

    StandIn::ObjectInfoPalette& palette() { return engine.Panes(); }
    // A name the pane does not declare yields whatever widget the palette finds for its ID,
    // possibly none, so callers must handle a null result.
    const StandIn::PaneWidget* Widget(const CProviderShapePane_MEPEquipment& pane, const char* name) {
        return palette().Widget(pane.GetWidgetID(name));
    }
    bool Visible(const CProviderShapePane_MEPEquipment& pane, const char* name) {
        const StandIn::PaneWidget* widget = Widget(pane, name);
        return widget && widget->IsVisible();
    }
    std::string Text(const CProviderShapePane_MEPEquipment& pane, const char* name) {
        const StandIn::PaneWidget* widget = Widget(pane, name);
        return widget ? widget->Text().str() : std::string("<none>");
    }
    // Reports whether the palette accepted the pane for the object. Tests ASSERT on it because
    // every later widget read depends on the pane being attached.
    bool Show(RVHandle object, IProviderShapePane& pane) { return palette().Show(engine.Resolve(object), &pane); }
};

// Three connectors 100 apart along x. The active layer's elevation is set to 100 before Show, so
// the marked point of the second connector sits at z 100. The counter wraps both ways, and a step
// with code 4 is expected to end stepping, clear every mark and leave the counter where it was.
TEST_F(EquipmentPaneTest, TheStepperWalksTheDuctConnectorsRoundAndMarksEachOne) {
    gSDK->SetLayerElevation(gSDK->GetActiveLayer(), 100);
    CProviderShapePane_DuctAirTerminal pane;
    const RVHandle terminal =
        Equipment("NK_AirTerminal", {{.at = {0, 0, 0}}, {.at = {100, 0, 0}}, {.at = {200, 0, 0}}});
    ASSERT_TRUE(Show(terminal, pane));
    const int32_t stepper = pane.GetWidgetID("DC_ButtonToggleConnectors");
    EXPECT_EQ(Text(pane, "DC_NumConnector"), "1/3");

    ASSERT_TRUE(palette().Step(stepper, 3));
    EXPECT_EQ(Text(pane, "DC_NumConnector"), "3/3") << "back from the first shows the last";
    ASSERT_TRUE(palette().Step(stepper, 5));
    EXPECT_EQ(Text(pane, "DC_NumConnector"), "1/3") << "on from the last shows the first";
    // Moving on to the first connector leaves exactly one marked point, at that connector's x of
    // 0.
    ASSERT_EQ(palette().MarkedPoints().size(), 1u);
    EXPECT_EQ(palette().MarkedPoints()[0].x, 0);
    ASSERT_TRUE(palette().Step(stepper, 5));
    EXPECT_EQ(Text(pane, "DC_NumConnector"), "2/3");
    // The pane's current ducting connector must be the object at index 1, matching the counter
    // 2/3.
    EXPECT_EQ(pane.GetCurrentConnectorData(Discipline::kDucting)->Object, ConnectorAt(terminal, 1));
    // After a step with code 2, the single mark is expected on the second connector at x 100.
    ASSERT_TRUE(palette().Step(stepper, 2));
    ASSERT_EQ(palette().MarkedPoints().size(), 1u);
    EXPECT_EQ(palette().MarkedPoints()[0].x, 100);
    EXPECT_EQ(palette().MarkedPoints()[0].z, 100) << "raised by the active layer's elevation";

    ASSERT_TRUE(palette().Step(stepper, 4));
    EXPECT_TRUE(palette().SteppingEnded());
    EXPECT_TRUE(palette().MarkedPoints().empty());
    EXPECT_EQ(Text(pane, "DC_NumConnector"), "2/3");
}

// Outlet 1 is primary, so the first Show opens at 2/2 rather than 1/2. Stepping on wraps to
// connector 0. Attaching the object again with new flags must keep that position instead of
// jumping back to the primary connector.
TEST_F(EquipmentPaneTest, AFirstShowStartsAtThePrimaryConnectorAndAShowAgainKeepsTheStep) {
    CProviderShapePane_DuctAirTerminal pane;
    const RVHandle terminal = Equipment("NK_AirTerminal", {{}, {.primary = true}});
    ASSERT_TRUE(Show(terminal, pane));
    EXPECT_EQ(Text(pane, "DC_NumConnector"), "2/2");
    ASSERT_TRUE(palette().Step(pane.GetWidgetID("DC_ButtonToggleConnectors"), 5));
    pane.AttachObject(terminal, {0, 1, 0, 0, 0, 0});
    EXPECT_EQ(pane.GetCurrentConnectorData(Discipline::kDucting)->Object, ConnectorAt(terminal, 0));
}

// An accessory with an empty connector group has no current ducting connector, and none of its
// connector rows, stepper or dividers are visible. Events and changes sent straight to the pane
// must still be accepted rather than failing on the empty list.
TEST_F(EquipmentPaneTest, KindsWithoutConnectorsShowNoRowsAndTheirStepperDoesNothing) {
    CProviderShapePane_DuctAccessory pane;
    const RVHandle accessory = Equipment("NK_DuctAccessory", {});
    ASSERT_TRUE(Show(accessory, pane));
    EXPECT_EQ(pane.GetCurrentConnectorData(Discipline::kDucting), nullptr);
    for (const char* name : {"DC_NumConnector", "DC_ButtonToggleConnectors", "DC_Flow", "PC_Divider", "EC_Divider"})
        EXPECT_FALSE(Visible(pane, name)) << name;
    // The host may still report a step or a value of an empty group.
    WidgetEventMessage step{pane.GetWidgetID("DC_ButtonToggleConnectors")};
    bool recalculate = false;
    bool accepted = false;
    // The pane reports its outcome through the two out-parameters; accepted must come back true
    // even with nothing to step through.
    pane.OnWidgetEvent(step, recalculate, accepted);
    EXPECT_TRUE(accepted);
    for (const char* name : {"DC_Flow", "DC_Description", "DC_NumConnector"}) {
        WidgetChangeMessage change;
        change.object = accessory;
        change.widgetID = pane.GetWidgetID(name);
        // OnWidgetChange must return true for each of these rows although no connector exists to
        // write to.
        EXPECT_TRUE(pane.OnWidgetChange(change)) << name;
    }
    // GetWidgetID returns 0 for names a pane kind does not declare, so the accessory pane has
    // neither the type rows nor the arrow rows.
    for (const char* name : {"Type", "CustomType", "AirFlowType", "Arrow_Left"})
        EXPECT_EQ(pane.GetWidgetID(name), 0) << "an accessory declares no " << name;
}

// Each kind has its own Type value that shows CustomType. For an air terminal "4" shows it and "3"
// does not; for a plumbing fixture "10" shows it and "4" does not. The mechanical equipment case
// skips the write, keeps the Type it was created with, and still expects CustomType visible.
TEST_F(EquipmentPaneTest, TheCustomTypeShowsForTheUserDefinedTypeOfEachKind) {
    const struct {
        const char* type;
        const char* value;
        bool shown;
    } cases[] = {{"NK_AirTerminal", "4", true},
                 {"NK_AirTerminal", "3", false},
                 {"NK_PlumbingFixture", "10", true},
                 {"NK_PlumbingFixture", "4", false},
                 {"NK_MechanicalEquipment", "", true}};
    // Every pane kept: the palette knows a pane by its address.
    std::vector<std::unique_ptr<CProviderShapePane_MEPEquipment>> panes;
    for (const auto& c : cases) {
        // emplace_back adds an empty slot first and the reference fills it. The vector keeps every
        // pane alive until the end of the test.
        std::unique_ptr<CProviderShapePane_MEPEquipment>& pane = panes.emplace_back();
        const TXString type = c.type;
        if (type == TXString("NK_AirTerminal"))
            pane = std::make_unique<CProviderShapePane_DuctAirTerminal>();
        else if (type == TXString("NK_PlumbingFixture"))
            pane = std::make_unique<CProviderShapePane_PlumbingFixture>();
        else
            pane = std::make_unique<CProviderShapePane_MechanicalEquipment>();
        const RVHandle object = Equipment(type, {});
        // An empty value skips the write entirely.
        if (*c.value) {
            EXPECT_TRUE(RVParametricObj(object).Set(SharedParam::kType, c.value));
        }
        ASSERT_TRUE(Show(object, *pane));
        EXPECT_EQ(Visible(*pane, "CustomType"), c.shown) << c.type << " " << c.value;
        // Closing detaches this pane before the next case shows another object with another pane.
        palette().Close();
    }
}

// The arrow offset and length rows stay hidden until an arrow check box is on; checking Arrow_Top
// is expected to show both.
TEST_F(EquipmentPaneTest, TheArrowSizesShowOnceAnArrowIsOn) {
    CProviderShapePane_DuctAirTerminal pane;
    const RVHandle terminal = Equipment("NK_AirTerminal", {});
    ASSERT_TRUE(Show(terminal, pane));
    EXPECT_FALSE(Visible(pane, "Arrow_Offset"));
    ASSERT_TRUE(palette().Check(pane.GetWidgetID("Arrow_Top"), true));
    EXPECT_TRUE(Visible(pane, "Arrow_Offset"));
    EXPECT_TRUE(Visible(pane, "Arrow_Length"));
}

// The warning compares the current connector's flow with its bounds, ignoring a bound of 0, and
// both bounds are inclusive. 9.5 under a minimum of 10 warns, while exactly 10 does not. 50
// against a maximum of 50 does not warn, while 51 does. Every case builds a fresh one-connector
// terminal but reuses the same pane, closing the palette between shows.
TEST_F(EquipmentPaneTest, TheFlowWarningFollowsTheCurrentConnectorsBounds) {
    const struct {
        double minFlow;
        double maxFlow;
        double flow;
        bool warned;
    } cases[] = {{0, 0, 900, false}, {10, 0, 9.5, true}, {10, 0, 10, false}, {0, 50, 50, false}, {0, 50, 51, true}};
    CProviderShapePane_DuctAirTerminal pane;
    for (const auto& c : cases) {
        const RVHandle terminal =
            Equipment("NK_AirTerminal", {{.flow = c.flow, .minFlow = c.minFlow, .maxFlow = c.maxFlow}});
        ASSERT_TRUE(Show(terminal, pane));
        EXPECT_EQ(Visible(pane, "DC_Warning_FlowBoundaryMismatch"), c.warned)
            << c.minFlow << " " << c.maxFlow << " " << c.flow;
        palette().Close();
    }
}

// The terminal has one duct and one electrical connector. With every attach flag 0, no connector
// row, connector button or reload widget shows. With only the second flag set, the duct flow row
// returns and the divider before the electrical group shows, while the plumbing divider stays
// hidden with no pipe connector present.
TEST_F(EquipmentPaneTest, ASelectionWithoutSectionsShowsNoConnectorRows) {
    CProviderShapePane_DuctAirTerminal pane;
    const RVHandle terminal = Equipment("NK_AirTerminal", {{}, {.kind = ConnectorKind::kElectrical}});
    palette().SetAttachFlags({0, 0, 0, 0, 0, 0});
    ASSERT_TRUE(Show(terminal, pane));
    for (const char* name : {"DC_NumConnector", "DC_Flow", "EC_Description", "DividerConnectors",
                             "ButtonManageConnectors", "__ReloadConnectors"})
        EXPECT_FALSE(Visible(pane, name)) << name;
    palette().SetAttachFlags({0, 1, 0, 0, 0, 0});
    ASSERT_TRUE(Show(terminal, pane));
    EXPECT_TRUE(Visible(pane, "DC_Flow"));
    EXPECT_TRUE(Visible(pane, "EC_Divider")) << "between the duct and the electrical group";
    EXPECT_FALSE(Visible(pane, "PC_Divider"));
}

// Edits made through the rows go only to the current connector. After stepping to 2/2, the
// description and flow rows write connector index 1, connector 0 keeps its flow of 10, and the
// equipment keeps its own description "Terminal". The two typed edits are two undo steps, so two
// UndoLast calls restore the dump taken after stepping.
TEST_F(EquipmentPaneTest, ConnectorRowsWriteTheCurrentConnectorAndAreUndone) {
    CProviderShapePane_DuctAirTerminal pane;
    const RVHandle terminal = Equipment("NK_AirTerminal", {{.flow = 10}, {.flow = 20}});
    EXPECT_TRUE(RVParametricObj(terminal).Set(SharedParam::kDescription, "Terminal"));
    ASSERT_TRUE(Show(terminal, pane));
    ASSERT_TRUE(palette().Step(pane.GetWidgetID("DC_ButtonToggleConnectors"), 5));
    // Taken after stepping, so the restored dump also shows that the step itself changed nothing
    // undoable.
    const std::string before = doc().Dump();

    ASSERT_TRUE(palette().Type(pane.GetWidgetID("DC_Description"), "Outlet"));
    ASSERT_TRUE(palette().Type(pane.GetWidgetID("DC_Flow"), "55"));
    EXPECT_EQ(RVParametricObj(ConnectorAt(terminal, 1)).Get(SharedParam::kDescription), TXString("Outlet"));
    // The test checks only that the old 20 was replaced, not the value stored for the typed 55.
    EXPECT_NE(RVParametricObj(ConnectorAt(terminal, 1)).Get(SharedParam::kFlow), 20);
    EXPECT_EQ(RVParametricObj(ConnectorAt(terminal, 0)).Get(SharedParam::kFlow), 10);
    EXPECT_EQ(RVParametricObj(terminal).Get(SharedParam::kDescription), TXString("Terminal"));

    ASSERT_TRUE(engine.Undo().UndoLast());
    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_TRUE(doc().Dump() == before);
}

// Pressing the manage button is expected to leave exactly one edit request, for the equipment
// object itself, with code 4.
TEST_F(EquipmentPaneTest, TheManageButtonHandsTheObjectToTheHost) {
    CProviderShapePane_MechanicalEquipment pane;
    const RVHandle equipment = Equipment("NK_MechanicalEquipment", {{}});
    ASSERT_TRUE(Show(equipment, pane));
    ASSERT_TRUE(palette().Press(pane.GetWidgetID("ButtonManageConnectors")));
    ASSERT_EQ(engine.Parametrics().editRequests.size(), 1u);
    EXPECT_EQ(engine.Parametrics().editRequests[0].object, engine.Resolve(equipment));
    EXPECT_EQ(engine.Parametrics().editRequests[0].code, 4);
}

// The terminal uses a symbol whose definition has its definition flag set to 1 beforehand.
// Pressing modify symbol must write 0, add exactly one undo step, and leave no document difference
// once that step is undone.
TEST_F(EquipmentPaneTest, TheModifyButtonClearsTheSymbolsFlagInAStepThatUndoesIt) {
    const StandIn::ObjectId definition = StandIn::CreateSymbolDefinition(doc(), "Grille");
    ASSERT_TRUE(gSDK->SetObjectPropertyByCode(handle(definition), RVPropertyCode::kSymbolDefinitionFlag, int32_t(1)));
    CProviderShapePane_DuctAirTerminal pane;
    const RVHandle terminal = Equipment("NK_AirTerminal", {});
    ASSERT_TRUE(RVParametricObj(terminal).Set(SharedParam::kSymbol, "Grille"));
    ASSERT_TRUE(Show(terminal, pane));
    const std::string before = doc().Dump();
    // Baseline history length, so the press can be shown to add exactly one step.
    const size_t steps = engine.Undo().History().size();

    ASSERT_TRUE(palette().Press(pane.GetWidgetID("ButtonModifySymbol")));
    int32_t flag = -1;
    ASSERT_TRUE(gSDK->GetObjectPropertyByCode(handle(definition), RVPropertyCode::kSymbolDefinitionFlag, flag));
    EXPECT_EQ(flag, 0);
    ASSERT_EQ(engine.Undo().History().size(), steps + 1) << "the change is a step of its own";
    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_EQ(DocumentDifference(before, doc().Dump()), "");
}

// Connector 0 joins SA 1 before Show, so the pane opens with the system and family type names
// filled and the family row disabled. Removing the connector from the system must clear its
// membership, hide the system name and enable the family row. A single UndoLast must then restore
// the dump taken before the press.
TEST_F(EquipmentPaneTest, RemovingTheCurrentConnectorFromItsSystemIsOneUndoableStep) {
    const MEPSystemRecord system = SupplySystem();
    CProviderShapePane_DuctAirTerminal pane;
    const RVHandle terminal = Equipment("NK_AirTerminal", {{}, {}});
    // The connector object is needed only for the join; later checks read the connector back by
    // index.
    std::unique_ptr<RVMEPConnectorObj> joined = CreateMEPConnectorObj(ConnectorAt(terminal, 0));
    EXPECT_TRUE(joined->JoinSystem(system));
    ASSERT_TRUE(Show(terminal, pane));
    EXPECT_FALSE(Widget(pane, "DC_Family")->IsEnabled()) << "a connector in a system keeps its family";
    EXPECT_EQ(Text(pane, "DC_SystemName"), "SA 1");
    EXPECT_EQ(Text(pane, "DC_FamilyTypeName"), "Supply");
    const std::string before = doc().Dump();

    ASSERT_TRUE(palette().Press(pane.GetWidgetID("DC_ButtonRemoveFromSystem")));
    EXPECT_FALSE(IsConnectorInSystem(ConnectorAt(terminal, 0)));
    EXPECT_FALSE(Visible(pane, "DC_SystemName"));
    EXPECT_TRUE(Widget(pane, "DC_Family")->IsEnabled());
    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_TRUE(doc().Dump() == before);
}

// Three selected objects: two air terminals with a duct accessory between them. Choosing a symbol
// through the scripted resource dialog sets it on the shown terminal. With walkNext set, the walk
// also reaches the last terminal but skips the accessory, which is not the pane's kind and keeps
// an empty symbol.
TEST_F(EquipmentPaneTest, ANewSymbolReachesOnlyEquipmentOfThePanesKind) {
    StandIn::CreateSymbolDefinition(doc(), "Grille");
    CProviderShapePane_DuctAirTerminal pane;
    const RVHandle first = Equipment("NK_AirTerminal", {});
    const RVHandle accessory = Equipment("NK_DuctAccessory", {});
    const RVHandle last = Equipment("NK_AirTerminal", {});
    for (const RVHandle object : {first, accessory, last}) RVFC::RVObjects::RVObject(object).SetSelected(true);
    ASSERT_TRUE(Show(first, pane));
    const auto choose = [&](bool next) {
        // The script is queued inside the lambda so every call answers its own dialog.
        engine.Dialogs().Script(DialogScript().ChooseText(RVFC::RVUI::CChooseResourceDialog::kBrowser, "Grille").OK());
        WidgetEventMessage event{pane.GetWidgetID("ButtonSelectSymbol")};
        event.walkNext = next;
        bool recalculate = false;
        bool accepted = false;
        // The event is sent while a HostCall on the parametrics engine is alive, as with the other
        // direct pane and sink calls in these tests.
        const StandIn::HostCall call(engine.Parametrics());
        pane.OnWidgetEvent(event, recalculate, accepted);
        // After applying the symbol, the pane must ask for a recalculation through its
        // out-parameter.
        EXPECT_TRUE(recalculate);
    };
    choose(false);
    EXPECT_EQ(RVParametricObj(first).Get(SharedParam::kSymbol), TXString("Grille"));
    EXPECT_NE(RVParametricObj(last).Get(SharedParam::kSymbol), TXString("Grille")) << "no direction: the walk ends";
    choose(true);
    EXPECT_EQ(RVParametricObj(last).Get(SharedParam::kSymbol), TXString("Grille"));
    EXPECT_EQ(RVParametricObj(accessory).Get(SharedParam::kSymbol), TXString())
        << "an accessory is not the pane's kind";
    EXPECT_FALSE(RVParametricObj(last).Get(SharedParam::kReloadConnectors)) << "the reset reloaded and cleared it";
}

// Select an air terminal, step through its connectors, change one's flow,
// take it into a system through the edit-system button and its system tool,
// and undo each step.
TEST_F(EquipmentPaneTest, AUserEditsAnAirTerminalsConnectorsAndUndoesEachStep) {
    // Connector 0 starts in SA 1 and connector 1 in no system, so the two connectors lead to
    // different buttons.
    const MEPSystemRecord system = SupplySystem();
    CProviderShapePane_DuctAirTerminal pane;
    const RVHandle terminal = Equipment("NK_AirTerminal", {{.at = {0, 0, 0}}, {.at = {300, 0, 0}}});
    EXPECT_TRUE(CreateMEPConnectorObj(ConnectorAt(terminal, 0))->JoinSystem(system));
    ASSERT_TRUE(palette().Select(engine.Resolve(terminal), &pane));
    // start and steps are the baseline that the undo loop at the end must get back to.
    const std::string start = doc().Dump();
    const size_t steps = engine.Undo().History().size();
    // The system tool holds the system support while it runs; so does the test.
    const RVFC::RVCOMPtr<RerureVidez::Objects::IMEPSystemSupport> systems(RerureVidez::Objects::IMEPSystemSupport::kID);
    // The test stops here if the system support cannot be obtained.
    ASSERT_TRUE(systems);
    const int32_t stepper = pane.GetWidgetID("DC_ButtonToggleConnectors");

    // The second connector: in no system yet.
    ASSERT_TRUE(palette().Step(stepper, 5));
    EXPECT_EQ(Text(pane, "DC_NumConnector"), "2/2");
    EXPECT_FALSE(Visible(pane, "DC_ButtonEditSystem"));
    EXPECT_TRUE(doc().Dump() == start) << "stepping changes nothing";
    ASSERT_TRUE(palette().Type(pane.GetWidgetID("DC_Flow"), "80"));
    // The stored flow is captured rather than assumed to equal the typed 80, and it must survive
    // the assignment below unchanged.
    const double flow = RVParametricObj(ConnectorAt(terminal, 1)).Get(SharedParam::kFlow);
    EXPECT_GT(flow, 0);
    // The state the first UndoLast after the assignment must return to.
    const std::string afterFlow = doc().Dump();

    // Back to the first, whose system the button makes the active one.
    ASSERT_TRUE(palette().Step(stepper, 3));
    ASSERT_TRUE(palette().Press(pane.GetWidgetID("DC_ButtonEditSystem")));
    // GetActiveSystem takes the discipline as the integer code ToCode returns.
    int32_t ducting = ToCode(Discipline::kDucting);
    EXPECT_EQ(systems->GetActiveSystem(ducting).Id, system.Id);
    EXPECT_EQ(engine.Session().activeTool, "tz_DuctSystem Tool");

    // The system tool takes the free connector into the active system.
    {
        // The assignment runs inside its own UndoScope named "Assign", so it forms one step. The
        // first UndoLast removes just that step and gives back the afterFlow dump.
        Norvaskel::UndoScope step = Norvaskel::UndoScope::Begin(RVUndoEvent::kCommand, "Assign");
        const StandIn::HostCall call(engine.Parametrics());
        ASSERT_TRUE(AssignEquipmentToSystem(terminal, Discipline::kDucting, systems->GetActiveSystem(ducting),
                                            RVFC::RVUI::ChooseConnectorsInDialog));
    }
    EXPECT_TRUE(IsConnectorInSystem(ConnectorAt(terminal, 1)));
    // Joining the system must not rewrite the flow captured before.
    EXPECT_EQ(RVParametricObj(ConnectorAt(terminal, 1)).Get(SharedParam::kFlow), flow);

    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_TRUE(doc().Dump() == afterFlow);
    while (engine.Undo().History().size() > steps) ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_TRUE(doc().Dump() == start);
}

}  // namespace
