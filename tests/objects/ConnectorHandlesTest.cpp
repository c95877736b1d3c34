/*
 * Tests the cursor, help text and press behaviour of connector handles, both on a lone connector
 * and on equipment that holds connectors. They go through the engine's handle queries (Hover,
 * Press, ControlPoints) and also call the provider classes directly. The fixture's NewConnector
 * makes sure the connector definition exists before creating a connector in a given container.
 * SupplySystem registers a ducting family type and then a system that refers to it, so a connector
 * can be assigned. The tests expect Hover on an index that names no handle to return a view whose
 * cursor and help text are empty.
 */
#include <gtest/gtest.h>

#include "ModuleFixture.h"
#include "RecordFormats.h"
#include "Symbols.h"
#include "core/host/NameTables.h"
#include "core/records/SharedParams.h"
#include "model/connectors/RVMEPConnectorObj.h"
#include "model/equipment/RVMEPEquipmentObj.h"
#include "objects/equipment/MEPConnector_ProviderCursorHandles.h"
#include "objects/equipment/MEPEquipment_ProviderCursorHandles.h"
#include "rvfc/SDKLayer.h"
#include "settings/FamilyTypes.h"
#include "settings/MEPSystems.h"

using namespace Norvaskel;
using RVFC::RVObjects::RVParametricObj;

namespace {

class ConnectorHandlesTest : public ModuleFixture {
protected:
    // Returns the new connector's id in the given container, which may be the active layer or a
    // symbol definition.
    StandIn::ObjectId NewConnector(ConnectorKind kind, StandIn::ObjectId container) {
        const TXString name = ConnectorObjectName(kind);
        // The parametric definition is ensured first, so the object created on the next line has a
        // definition to refer to.
        engine.Parametrics().EnsureDefinition(doc(), name);
        return StandIn::CreateParametricObject(doc(), name, container);
    }
    // The family type is added before the system because the system stores type.Id, which is read
    // back from the record after AddFamilyType has had it. The returned record is what JoinSystem
    // is later given.
    MEPSystemRecord SupplySystem() {
        FamilyTypeRecord type;
        type.Family = 0;
        type.Name = "Supply";
        AddFamilyType(Discipline::kDucting, type);
        MEPSystemRecord system;
        system.Family = 0;
        system.FamilyType = type.Id;
        system.Name = "SA 1";
        AddSystem(Discipline::kDucting, system);
        return system;
    }
};

// One connector goes through both cursor states: its unassigned image at first, then its assigned
// image once it has joined the supply system.
TEST_F(ConnectorHandlesTest, AConnectorHandleShowsItsKindAndWhetherItIsAssigned) {
    const MEPSystemRecord system = SupplySystem();
    const StandIn::ObjectId duct = NewConnector(ConnectorKind::kDuct, doc().ActiveLayer());
    // Raises the creation event for the new connector before its handle is first queried.
    engine.Updates().RaiseObjectEvent(handle(duct), RerureVidez::Extension::RVObjectEvent::kCreated);
    std::optional<StandIn::HandleView> view = engine.Handles().Hover(duct, 0);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->cursor, GetControlPointImagePath(ConnectorKind::kDuct, false));
    // The hot spot expected is (4, 4) for the connector's only handle.
    EXPECT_EQ(view->hotSpot.x, 4);
    EXPECT_EQ(view->hotSpot.y, 4);
    EXPECT_EQ(view->helpText, TXString("NK_DuctConnector"));
    EXPECT_EQ(view->mode, 1);
    EXPECT_TRUE(CreateMEPConnectorObj(handle(duct))->JoinSystem(system));
    // After JoinSystem succeeds, the same handle reports the image chosen with the assigned flag
    // set to true.
    EXPECT_EQ(engine.Handles().Hover(duct, 0)->cursor, GetControlPointImagePath(ConnectorKind::kDuct, true));
    // Index -1 names no handle, so both texts come back empty.
    const std::optional<StandIn::HandleView> off = engine.Handles().Hover(duct, -1);
    EXPECT_TRUE(off->cursor.IsEmpty());
    EXPECT_TRUE(off->helpText.IsEmpty());

    // A cable-carrier connector is checked the same way, for its own help text and its unassigned
    // image.
    const StandIn::ObjectId tray = NewConnector(ConnectorKind::kCableCarrier, doc().ActiveLayer());
    engine.Updates().RaiseObjectEvent(handle(tray), RerureVidez::Extension::RVObjectEvent::kCreated);
    EXPECT_EQ(engine.Handles().Hover(tray, 0)->helpText, TXString("NK_CableCarrierConnector"));
    EXPECT_EQ(engine.Handles().Hover(tray, 0)->cursor, GetControlPointImagePath(ConnectorKind::kCableCarrier, false));
}

// The provider remembers the last object it was asked about, and a null handle in a later call is
// answered from that object. Once the object is deleted, the answer is empty.
TEST_F(ConnectorHandlesTest, ARememberedObjectThatHasGoneAnswersNothing) {
    DuctConnector_ProviderCursorHandles handles;
    const StandIn::ObjectId duct = NewConnector(ConnectorKind::kDuct, doc().ActiveLayer());
    RVCursorHotSpot spot;
    // This call is what makes the provider remember the duct.
    EXPECT_FALSE(handles.GetHandleCursor({handle(duct), 0}, spot).IsEmpty());
    EXPECT_EQ(handles.GetHandleHelpText({nullptr, 0}), TXString("NK_DuctConnector")) << "the remembered one";
    // Deleting the remembered object leaves the provider nothing to answer for the null handle
    // below.
    gSDK->DeleteObject(handle(duct), 0);
    EXPECT_TRUE(handles.GetHandleHelpText({nullptr, 0}).IsEmpty());

    // The same rule is checked for equipment, using an air terminal whose profile group holds a
    // duct connector.
    MEPEquipment_ProviderCursorHandles equipmentHandles;
    engine.Parametrics().EnsureDefinition(doc(), "NK_AirTerminal");
    const RVHandle terminal = gSDK->CreateParametricObject("NK_AirTerminal");
    const RVHandle group = gSDK->CreateEmptyGroup();
    NewConnector(ConnectorKind::kDuct, engine.Resolve(group));
    // The connector is created in the group before the group becomes the terminal's profile group,
    // so the terminal owns one connector.
    gSDK->SetParametricProfileGroup(terminal, group);
    (void)equipmentHandles.GetHandleCursor({terminal, 0}, spot);
    gSDK->DeleteObject(terminal, 0);
    EXPECT_TRUE(equipmentHandles.GetHandleHelpText({nullptr, 0}).IsEmpty());
}

// Equipment drawn from a symbol gets one control point per connector inside that symbol, placed
// relative to where the equipment stands.
TEST_F(ConnectorHandlesTest, EquipmentShowsOneHandlePerConnectorWithItsLabel) {
    const StandIn::ObjectId definition = StandIn::CreateSymbolDefinition(doc(), "Box");
    const StandIn::ObjectId first = NewConnector(ConnectorKind::kDuct, definition);
    const StandIn::ObjectId second = NewConnector(ConnectorKind::kCableCarrier, definition);
    // The connectors are set 100 along x and 250 along y inside the symbol.
    doc().Edit(first)->matrix = StandIn::PlacementAt({100, 0, 0}, 0);
    doc().Edit(second)->matrix = StandIn::PlacementAt({0, 250, 0}, 0);
    engine.Parametrics().EnsureDefinition(doc(), "NK_MechanicalEquipment");
    const StandIn::ObjectId format = doc().FindByName("NK_MechanicalEquipment");
    // The equipment format's Symbol field is pointed at "Box", so placed equipment draws that
    // definition and its two connectors.
    ASSERT_TRUE(StandIn::SetFieldValue(doc(), format, StandIn::FindField(*StandIn::FieldsOf(doc(), format), "Symbol"),
                                       TXString("Box")));
    const StandIn::ObjectId placed = engine.Parametrics().PlaceWithTool("NK_MechanicalEquipment", {1000, 0, 0});
    ASSERT_NE(placed, 0u);
    const std::vector<RVPoint3D> points = engine.Handles().ControlPoints(placed);
    ASSERT_EQ(points.size(), 2u);
    // The first point is 1000 from placement plus 100 from the symbol, which gives 1100. The
    // second point's y is 0 plus 250, which gives 250.
    EXPECT_EQ(points[0].x, 1100);
    EXPECT_EQ(points[1].y, 250);

    const std::optional<StandIn::HandleView> duct = engine.Handles().Hover(placed, 0);
    ASSERT_TRUE(duct);
    EXPECT_FALSE(duct->helpText.IsEmpty()) << "the duct connector's label";
    EXPECT_EQ(duct->cursor, GetControlPointImagePath(ConnectorKind::kDuct, false));
    // Handle 1 is the cable-carrier connector, and it shows its kind's image but no label.
    const std::optional<StandIn::HandleView> tray = engine.Handles().Hover(placed, 1);
    EXPECT_TRUE(tray->helpText.IsEmpty()) << "a cable-carrier connector has no label";
    EXPECT_EQ(tray->cursor, GetControlPointImagePath(ConnectorKind::kCableCarrier, false));
    // Index 2 is one past the two connectors, so nothing is shown.
    const std::optional<StandIn::HandleView> past = engine.Handles().Hover(placed, 2);
    EXPECT_TRUE(past->cursor.IsEmpty());
    EXPECT_TRUE(past->helpText.IsEmpty());

    EXPECT_FALSE(engine.Handles().Press(placed, 0)) << "the first handle ends the gesture at its press";
    // Turning off the shared ShowConnectors parameter is what stops the next press.
    EXPECT_TRUE(RVParametricObj(handle(placed)).Set(SharedParam::kShowConnectors, false));
    EXPECT_FALSE(engine.Handles().Press(placed, 1)) << "hidden connectors cannot be pressed";
}

}  // namespace

// Each connector kind placed with its tool at (500, 200, 0) has exactly one control point, and
// that point sits at the object's own origin rather than the placement point.
TEST_F(ConnectorHandlesTest, APlacedConnectorOfEveryKindHasOneControlPointAtItsOrigin) {
    engine.Updates().ApplicationStarted();
    for (const char* name :
         {"NK_DuctConnector", "NK_PipeConnector", "NK_ElectricalConnector", "NK_CableCarrierConnector"}) {
        const StandIn::ObjectId placed = engine.Parametrics().PlaceWithTool(name, {500, 200, 0});
        ASSERT_NE(placed, 0u) << name;
        // The point starts at -1 on every axis, so a call that wrote nothing would not pass as the
        // origin.
        RVPoint3D point{-1, -1, -1};
        EXPECT_TRUE(gSDK->GetControlPoint(handle(placed), 0, point)) << name;
        EXPECT_EQ(point, (RVPoint3D{0, 0, 0})) << name;
        // There is no handle at index 1 for a lone connector.
        EXPECT_FALSE(gSDK->GetControlPoint(handle(placed), 1, point)) << name;
    }
}
