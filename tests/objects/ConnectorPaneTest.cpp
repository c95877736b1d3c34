/*
 * Tests the shape pane shown for a connector object: which widgets are visible or enabled for its
 * parameters, and what its buttons and check boxes do to the document. The fixture creates
 * connectors in the active layer or in a given group and shows a pane for one object through the
 * engine. Visible and Enabled look a widget up by the id the pane reports for a name, and both
 * return false when no such widget exists. Each case sets parameters first and then shows the pane
 * again, so the widgets reflect the current values. Button presses and ticks go through the
 * engine, and the alert, dialog and undo logs are then checked.
 */
#include <gtest/gtest.h>

#include <string>

#include "ModuleFixture.h"
#include "RecordFormats.h"
#include "core/records/SharedParams.h"
#include "model/connectors/ConnectorParams.h"
#include "model/connectors/RVMEPConnectorObj.h"
#include "model/equipment/RVMEPEquipmentObj.h"
#include "model/systems/ObjectAssociation.h"
#include "objects/equipment/CProviderShapePane_MEPConnector.h"
#include "rvfc/SDKLayer.h"
#include "settings/FamilyTypes.h"
#include "settings/MEPSystems.h"

using namespace Norvaskel;
using RVFC::RVObjects::RVParametricObj;

namespace {

class ConnectorPaneTest : public ModuleFixture {
protected:
    // A container of 0 puts the connector on the active layer.
    RVHandle NewConnector(ConnectorKind kind, StandIn::ObjectId container = 0) {
        const TXString name = ConnectorObjectName(kind);
        engine.Parametrics().EnsureDefinition(doc(), name);
        return handle(StandIn::CreateParametricObject(doc(), name, container ? container : doc().ActiveLayer()));
    }
    // A name the pane does not know gives an id with no widget, which counts as not visible here
    // and not enabled below.
    bool Visible(const CProviderShapePane_MEPConnector& pane, const char* name) {
        const StandIn::PaneWidget* widget = engine.Panes().Widget(pane.GetWidgetID(name));
        return widget && widget->IsVisible();
    }
    bool Enabled(const CProviderShapePane_MEPConnector& pane, const char* name) {
        const StandIn::PaneWidget* widget = engine.Panes().Widget(pane.GetWidgetID(name));
        return widget && widget->IsEnabled();
    }
    bool Show(RVHandle object, IProviderShapePane& pane) { return engine.Panes().Show(engine.Resolve(object), &pane); }
};

TEST_F(ConnectorPaneTest, TheFlowWarningTakesABoundOfZeroAsNone) {
    const struct {
        double minFlow;
        double maxFlow;
        double flow;
        bool warned;
    } cases[] = {{0, 0, 1e6, false}, {10, 0, 10, false}, {10, 0, 9.5, true},
                 {0, 50, 50, false}, {0, 50, 51, true},  {5, 0, 900, false}};
    CProviderShapePane_DuctConnector pane;
    for (const auto& c : cases) {
        // Each case uses a new connector, so earlier values cannot carry over.
        const RVHandle connector = NewConnector(ConnectorKind::kDuct);
        RVParametricObj object(connector);
        EXPECT_TRUE(object.Set(ConnectorParam::kMinFlow, c.minFlow));
        EXPECT_TRUE(object.Set(ConnectorParam::kMaxFlow, c.maxFlow));
        EXPECT_TRUE(object.Set(SharedParam::kFlow, c.flow));
        ASSERT_TRUE(Show(connector, pane));
        EXPECT_EQ(Visible(pane, "Warning_FlowBoundaryMismatch"), c.warned)
            << c.minFlow << " " << c.maxFlow << " " << c.flow;
    }
}

// Shape "0" shows Radius and hides Width and Height, and any other shape does the reverse. Loss
// method "1" shows LossCoefficient and "2" shows PressureDrop. Flow is editable only when the
// configuration is "1". For example, the case ("1", "1", "1") shows width, height and loss
// coefficient with Flow enabled.
TEST_F(ConnectorPaneTest, ShapeLossAndConfigurationChooseTheRows) {
    CProviderShapePane_DuctConnector pane;
    const RVHandle connector = NewConnector(ConnectorKind::kDuct);
    RVParametricObj object(connector);
    const struct {
        const char* shape;
        const char* loss;
        const char* configuration;
    } cases[] = {{"0", "0", "0"}, {"1", "1", "1"}, {"2", "2", "0"}};
    for (const auto& c : cases) {
        EXPECT_TRUE(object.Set(SharedParam::kShape, c.shape));
        EXPECT_TRUE(object.Set(ConnectorParam::kLossMethod, c.loss));
        EXPECT_TRUE(object.Set(ConnectorParam::kFlowConfiguration, c.configuration));
        ASSERT_TRUE(Show(connector, pane));
        const bool round = TXString(c.shape) == TXString("0");
        EXPECT_EQ(Visible(pane, "Radius"), round);
        EXPECT_EQ(Visible(pane, "Width"), !round);
        EXPECT_EQ(Visible(pane, "Height"), !round);
        EXPECT_EQ(Visible(pane, "LossCoefficient"), TXString(c.loss) == TXString("1"));
        EXPECT_EQ(Visible(pane, "PressureDrop"), TXString(c.loss) == TXString("2"));
        EXPECT_EQ(Enabled(pane, "Flow"), TXString(c.configuration) == TXString("1"));
        // FlowFactor stays hidden for every case.
        EXPECT_FALSE(Visible(pane, "FlowFactor"));
    }
}

// A GetWidgetID of 0 means the kind's pane has no such widget: the cable-carrier pane has neither
// Flow nor load rows, and the electrical pane has no Flow.
TEST_F(ConnectorPaneTest, EachKindDeclaresItsOwnGroups) {
    CProviderShapePane_CableCarrierConnector tray;
    ASSERT_TRUE(Show(NewConnector(ConnectorKind::kCableCarrier), tray));
    EXPECT_EQ(tray.GetWidgetID("Flow"), 0);
    EXPECT_EQ(tray.GetWidgetID("ApparentLoad_Phase1"), 0);
    EXPECT_NE(tray.GetWidgetID("ConnectorHeight"), 0);
    EXPECT_EQ(tray.GetDiscipline(), Discipline::kCableCarrier);

    CProviderShapePane_ElectricalConnector electrical;
    const RVHandle device = NewConnector(ConnectorKind::kElectrical);
    ASSERT_TRUE(Show(device, electrical));
    EXPECT_EQ(electrical.GetWidgetID("Flow"), 0);
    EXPECT_FALSE(Visible(electrical, "ApparentLoad_Phase1")) << "a new connector is of the undefined family";
    // Family "0" with balance "1" brings the phase rows in. Only phase 1 stays editable, because
    // the balanced phases and real loads are derived, and the system name is never typed in here.
    EXPECT_TRUE(RVParametricObj(device).Set(ConnectorParam::kFamily, "0"));
    EXPECT_TRUE(RVParametricObj(device).Set(ConnectorParam::kApparentLoadBalance, "1"));
    ASSERT_TRUE(Show(device, electrical));
    EXPECT_TRUE(Visible(electrical, "ApparentLoad_Phase1"));
    EXPECT_TRUE(Enabled(electrical, "ApparentLoad_Phase1"));
    EXPECT_FALSE(Enabled(electrical, "ApparentLoad_Phase2"));
    EXPECT_FALSE(Enabled(electrical, "RealLoad_Phase1"));
    EXPECT_FALSE(Enabled(electrical, "SystemName"));
}

// While the connector is in a system, its family is locked and the pane shows the system and
// family type names. The remove button takes it out of the system, and one undo restores the
// document exactly.
TEST_F(ConnectorPaneTest, TheRemoveButtonTakesTheConnectorOutOfItsSystem) {
    FamilyTypeRecord type;
    type.Family = 0;
    type.Name = "Supply";
    AddFamilyType(Discipline::kDucting, type);
    MEPSystemRecord system;
    system.Family = 0;
    system.FamilyType = type.Id;
    system.Name = "SA 1";
    AddSystem(Discipline::kDucting, system);
    CProviderShapePane_DuctConnector pane;
    const RVHandle connector = NewConnector(ConnectorKind::kDuct);
    EXPECT_TRUE(CreateMEPConnectorObj(connector)->JoinSystem(system));
    ASSERT_TRUE(Show(connector, pane));
    EXPECT_FALSE(Enabled(pane, "__Family"));
    EXPECT_EQ(engine.Panes().Widget(pane.GetWidgetID("SystemName"))->Text(), TXString("SA 1"));
    EXPECT_EQ(engine.Panes().Widget(pane.GetWidgetID("FamilyTypeName"))->Text(), TXString("Supply"));
    const std::string before = doc().Dump();

    ASSERT_TRUE(engine.Panes().Press(pane.GetWidgetID("ButtonRemoveFromSystem")));
    EXPECT_FALSE(IsConnectorInSystem(connector));
    EXPECT_FALSE(Visible(pane, "SystemName"));
    EXPECT_TRUE(Enabled(pane, "__Family"));
    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_TRUE(doc().Dump() == before);
}

// The first duct connector and the pipe connector are both primary inside one terminal's profile
// group, and the second duct connector is then ticked.
TEST_F(ConnectorPaneTest, TickingPrimaryLeavesOnePrimaryOfTheKind) {
    engine.Parametrics().EnsureDefinition(doc(), "NK_AirTerminal");
    const RVHandle terminal = gSDK->CreateParametricObject("NK_AirTerminal");
    const RVHandle group = gSDK->CreateEmptyGroup();
    const RVHandle first = NewConnector(ConnectorKind::kDuct, engine.Resolve(group));
    const RVHandle second = NewConnector(ConnectorKind::kDuct, engine.Resolve(group));
    const RVHandle pipe = NewConnector(ConnectorKind::kPipe, engine.Resolve(group));
    ASSERT_TRUE(gSDK->SetParametricProfileGroup(terminal, group));
    EXPECT_TRUE(RVParametricObj(first).Set(ConnectorParam::kPrimary, true));
    EXPECT_TRUE(RVParametricObj(pipe).Set(ConnectorParam::kPrimary, true));
    CProviderShapePane_DuctConnector pane;
    ASSERT_TRUE(Show(second, pane));
    const size_t alerts = engine.Alerts().Entries().size();

    // Ticking moves primary from the first duct connector to the second, leaves the pipe connector
    // primary, and adds one alert.
    ASSERT_TRUE(engine.Panes().Check(pane.GetWidgetID("Primary"), true));
    EXPECT_TRUE(RVParametricObj(second).Get(ConnectorParam::kPrimary));
    EXPECT_FALSE(RVParametricObj(first).Get(ConnectorParam::kPrimary));
    EXPECT_TRUE(RVParametricObj(pipe).Get(ConnectorParam::kPrimary)) << "another kind keeps its own";
    EXPECT_EQ(engine.Alerts().Entries().size(), alerts + 1);

    // Unticking clears only the second connector's flag and adds no alert.
    ASSERT_TRUE(engine.Panes().Check(pane.GetWidgetID("Primary"), false));
    EXPECT_FALSE(RVParametricObj(first).Get(ConnectorParam::kPrimary)) << "unticking changes no other connector";
    EXPECT_EQ(engine.Alerts().Entries().size(), alerts + 1);
}

TEST_F(ConnectorPaneTest, TheAssociationsButtonOpensTheDialogOverTheHoldingObjectAndAloneIsHidden) {
    engine.Parametrics().EnsureDefinition(doc(), "NK_AirTerminal");
    const RVHandle terminal = gSDK->CreateParametricObject("NK_AirTerminal");
    const RVHandle group = gSDK->CreateEmptyGroup();
    const RVHandle first = NewConnector(ConnectorKind::kDuct, engine.Resolve(group));
    const RVHandle second = NewConnector(ConnectorKind::kDuct, engine.Resolve(group));
    ASSERT_TRUE(gSDK->SetParametricProfileGroup(terminal, group));
    // The association from the first connector to the second is loaded, extended and saved before
    // any pane is shown.
    RVFC::PluginSupport::CConnectorAssociation association(first);
    association.Load();
    association.AddObject(second, false);
    association.Save();

    CProviderShapePane_DuctConnector pane;
    // A lone connector outside any equipment has the associations button hidden.
    ASSERT_TRUE(Show(NewConnector(ConnectorKind::kDuct), pane));
    EXPECT_FALSE(Visible(pane, "ButtonManageAssociations"));

    ASSERT_TRUE(Show(second, pane));
    ASSERT_TRUE(Visible(pane, "ButtonManageAssociations"));
    int rows = -1;
    // The scripted dialog records the row count of list control 4 and then presses OK, which the
    // run reports as result 1.
    engine.Dialogs().Script(
        StandIn::DialogScript().Check([&](const StandIn::DialogModel& d) { rows = d.Find(4)->list.RowCount(); }).OK());
    ASSERT_TRUE(engine.Panes().Press(pane.GetWidgetID("ButtonManageAssociations")));
    ASSERT_NE(engine.Dialogs().LastRun(), nullptr);
    EXPECT_EQ(engine.Dialogs().LastRun()->result, 1);
    EXPECT_EQ(rows, 1) << "the pair starting at the other connector of the same object";

    // Unscripted, the dialog is cancelled and the document stays as it was.
    const std::string before = doc().Dump();
    const size_t runs = engine.Dialogs().Runs().size();
    // Without a script the dialog still runs once more, is cancelled by the host, and leaves the
    // dump unchanged.
    ASSERT_TRUE(engine.Panes().Press(pane.GetWidgetID("ButtonManageAssociations")));
    EXPECT_EQ(engine.Dialogs().Runs().size(), runs + 1);
    EXPECT_TRUE(engine.Dialogs().LastRun()->cancelledByHost);
    EXPECT_TRUE(doc().Dump() == before);
}

}  // namespace
