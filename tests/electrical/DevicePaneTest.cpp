/*
 * Exercises the electrical device pane for every device family. The tests cover which rows each
 * family's pane declares and shows, how its stepper walks a device's connectors, how the load and
 * circuit rows follow the current connector, and what buttons and edits write. The fixture builds
 * devices with exactly the connectors a test lists and fetches each pane from its type's
 * extension, as the host gets it. Panes are shown through the palette, then driven by presses,
 * steps and typed values or by direct OnWidgetChange and OnWidgetEvent calls. Undo history sizes,
 * recalculation logs and document dumps taken before an action check that each edit is one step
 * and that undo restores the document.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "CircuitObjectFixture.h"
#include "DocumentChecks.h"
#include "ElectricalFamilyTypes.h"
#include "Filing.h"
#include "ResourceContent.h"
#include "core/host/UndoScope.h"
#include "core/records/SharedParams.h"
#include "electrical/devices/CPSP_ElectricalDevice.h"
#include "model/connectors/ConnectorParams.h"
#include "model/electrical/PanelParams.h"
#include "model/electrical/RVDeviceObj.h"
#include "rvfc/RVObject.h"
#include "rvfc/RVParametricObj.h"
#include "sdk/SDKParametricObjects.h"
#include "settings/FamilyTypes.h"
#include "systems/IElectricalSystemSupport.h"
#include "ui/dialogs/CChooseResourceDialog.h"

using namespace Norvaskel;
using RVFC::RVObjects::RVParametricObj;
using StandIn::DialogScript;
using StandIn::ObjectId;

namespace device_pane_tests {

// Every device family: its code and object.
struct Family {
    // Must equal the code of the pane's GetDeviceType, which the first test checks for each
    // family.
    int32_t code;
    // The parametric type name, used both to create devices and to fetch the family's pane.
    const char* object;
};
constexpr Family kFamilies[] = {
    {1, "NK_ElectricalFixture"}, {2, "NK_LightingFixture"},
    {3, "NK_ElectricalSwitch"},  {5, "NK_CommunicationDevice"},
    {6, "NK_DataDevice"},        {7, "NK_FireAlarmDevice"},
    {8, "NK_NurseCallDevice"},   {9, "NK_SecurityDevice"},
    {10, "NK_TelephoneDevice"},  {11, "NK_OtherElectricalDevice"},
    {12, "NK_BranchPanel"},      {13, "NK_SwitchBoard"},
    {14, "NK_DataPanel"},        {15, "NK_Junctionbox"},
    {16, "NK_DataSwitch"},       {17, "NK_ElectricalDevice"},
};

// The symbol rows and the connector block, which every pane has.
constexpr const char* kSharedRows[] = {"DividerSymbol",
                                       "Symbol_VAlign",
                                       "Length",
                                       "Width",
                                       "Height",
                                       "Symbol",
                                       "ButtonSelectSymbol",
                                       "ButtonModifySymbol",
                                       "SecondarySymbol",
                                       "ButtonSelectSymbol2D",
                                       "ButtonModifySymbol2D",
                                       "Rotation",
                                       "CONTROLPOINT01X",
                                       "CONTROLPOINT01Y",
                                       "DividerConnectors",
                                       "__ReloadConnectors",
                                       "ButtonManageConnectors",
                                       "ButtonToggleConnectors",
                                       "NumConnector",
                                       "_Description",
                                       "CFamily",
                                       "CFamilyTypeName",
                                       "CSystemName",
                                       "ButtonCEditSystem",
                                       "ButtonCRemoveFromSystem",
                                       "ApparentLoad_Balance",
                                       "CALoadPhase1",
                                       "CALoadPhase2",
                                       "CALoadPhase3",
                                       "CLoadClassification"};

// These rows appear and vanish together with the current connector; each is also in kSharedRows.
constexpr const char* kLoadRows[] = {"ApparentLoad_Balance", "CALoadPhase1", "CALoadPhase2", "CALoadPhase3",
                                     "CLoadClassification"};
// Shown only while the current connector is in a circuit; each is also in kSharedRows.
constexpr const char* kCircuitRows[] = {"CFamilyTypeName", "CSystemName", "ButtonCEditSystem",
                                        "ButtonCRemoveFromSystem"};

// One electrical connector of a device.
struct Plug {
    // The pane starts its connector stepper at the primary connector, and on a switchboard the
    // primary connector enables no load phase.
    bool primary = false;
    int32_t family = 0;   // 0 power, 1 data
    int32_t balance = 0;  // 0 unbalanced, 1 balanced
    // The connector's position in the device; the stepper test reads its x back from the marked
    // point.
    RVPoint3D at{0, 0, 0};
};

// The helpers take the pane as an argument, because one test often shows several families' panes.
class DevicePaneTest : public CircuitObjectFixture {
protected:
    // A device of the type holding the connectors, as a recalculation leaves
    // it; nothing recalculates it here.
    RVHandle Device(const char* type, const std::vector<Plug>& plugs) {
        // Both types need a definition before objects of them can be created.
        engine.Parametrics().EnsureDefinition(doc(), type);
        engine.Parametrics().EnsureDefinition(doc(), kConnector);
        const ObjectId id = StandIn::CreateParametricObject(doc(), type, doc().ActiveLayer());
        // The connectors are created inside this empty group, which then becomes the device's
        // profile group.
        const RVHandle group = gSDK->CreateEmptyGroup();
        for (const Plug& plug : plugs) {
            const ObjectId connector = StandIn::CreateParametricObject(doc(), kConnector, engine.Resolve(group));
            // Places the connector at plug.at with no rotation.
            doc().Edit(connector)->matrix = StandIn::PlacementAt(plug.at, 0);
            RVParametricObj object(handle(connector));
            EXPECT_TRUE(object.Set(ConnectorParam::kPrimary, plug.primary));
            // Family and balance are stored as the text of their integer.
            EXPECT_TRUE(object.Set(ConnectorParam::kFamily, TXString::FromInteger(plug.family)));
            EXPECT_TRUE(object.Set(ConnectorParam::kApparentLoadBalance, TXString::FromInteger(plug.balance)));
        }
        gSDK->SetParametricProfileGroup(handle(id), group);
        // Loaded already: a recalculation keeps these connectors.
        EXPECT_TRUE(RVParametricObj(handle(id)).Set(SharedParam::kReloadConnectors, false));
        return handle(id);
    }
    // Indices follow the order of the plugs given to Device, as the stepper test's positions show.
    RVHandle ConnectorAt(RVHandle device, size_t index) { return RVDeviceObj(device).GetConnectorHandle(index); }

    // The family's own pane, as the host gets it from the object's extension.
    CPSP_ElectricalDevice* PaneOf(const char* type) {
        engine.Parametrics().EnsureDefinition(doc(), type);
        const StandIn::ParametricType* declared = engine.Parametrics().FindType(type);
        // Null when the type has no extension; the cast gives null too when its provider is not a
        // CPSP_ElectricalDevice.
        if (!declared || !declared->extension) return nullptr;
        return dynamic_cast<CPSP_ElectricalDevice*>(declared->extension->GetProvider(IProviderShapePane::kID));
    }

    StandIn::ObjectInfoPalette& palette() { return engine.Panes(); }
    bool Show(RVHandle object, CPSP_ElectricalDevice& pane) { return palette().Show(engine.Resolve(object), &pane); }
    const StandIn::PaneWidget* Widget(const CPSP_ElectricalDevice& pane, const char* name) {
        return palette().Widget(pane.GetWidgetID(name));
    }
    bool Visible(const CPSP_ElectricalDevice& pane, const char* name) {
        const StandIn::PaneWidget* widget = Widget(pane, name);
        return widget && widget->IsVisible();
    }
    bool Enabled(const CPSP_ElectricalDevice& pane, const char* name) {
        const StandIn::PaneWidget* widget = Widget(pane, name);
        return widget && widget->IsEnabled();
    }
    std::string Text(const CPSP_ElectricalDevice& pane, const char* name) {
        const StandIn::PaneWidget* widget = Widget(pane, name);
        return widget ? widget->Text().str() : std::string("<none>");
    }
    // A power circuit the connector joins.
    MEPSystemRecord JoinCircuit(RVHandle connector, const char* name) {
        MEPSystemRecord system;
        system.Name = name;
        system.Family = 0;
        system.FamilyType = kPowerType;
        AddSystem(Discipline::kElectrical, system);
        const std::unique_ptr<RVMEPConnectorObj> joined = CreateMEPConnectorObj(connector);
        EXPECT_TRUE(joined->JoinSystem(system));
        // As the device's next recalculation writes them.
        EXPECT_TRUE(joined->UpdateSystemTexts());
        return system;
    }

    // The connector type Device creates for each plug.
    static constexpr const char* kConnector = "NK_ElectricalConnector";
};

// For each family the pane must exist, come back identical on a second request, report its
// family's code and declare every shared row. A device with no connectors still shows in detail at
// index 0, and the balance popup offers exactly 0 Unbalanced and 1 Balanced. Close runs between
// families so each Show starts afresh.
TEST_F(DevicePaneTest, EveryFamilyOffersItsOwnPaneOnceWithTheSymbolRowsAndTheConnectorBlock) {
    for (const Family& f : kFamilies) {
        SCOPED_TRACE(f.object);
        CPSP_ElectricalDevice* pane = PaneOf(f.object);
        ASSERT_NE(pane, nullptr);
        EXPECT_EQ(PaneOf(f.object), pane) << "the same provider on a second request";
        EXPECT_EQ(ToCode(pane->GetDeviceType()), f.code);
        ASSERT_TRUE(Show(Device(f.object, {}), *pane));
        // A widget ID of 0 means the pane never declared that row.
        for (const char* name : kSharedRows) EXPECT_NE(pane->GetWidgetID(name), 0) << name;
        EXPECT_TRUE(pane->GetDetail());
        EXPECT_EQ(pane->GetCurrentConnectorIndex(), 0u);
        const StandIn::PaneWidget* balance = Widget(*pane, "ApparentLoad_Balance");
        ASSERT_NE(balance, nullptr);
        ASSERT_EQ(balance->Choices().size(), 2u);
        EXPECT_EQ(balance->Choices()[0].value, TXString("0"));
        EXPECT_EQ(balance->Choices()[0].text, TXString("Unbalanced"));
        EXPECT_EQ(balance->Choices()[1].value, TXString("1"));
        EXPECT_EQ(balance->Choices()[1].text, TXString("Balanced"));
        palette().Close();
    }
    // Shown again after another family's pane, the lighting fixture's pane
    // declares its widgets again.
    CPSP_ElectricalDevice& lighting = *PaneOf("NK_LightingFixture");
    ASSERT_TRUE(Show(Device("NK_LightingFixture", {}), lighting));
    // The resource content tells the symbol chooser where to look: symbol definitions in one
    // resources folder of the family's own.
    const auto* content = dynamic_cast<StandIn::ResourceContent*>(lighting.GetResourceContent());
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->Type(), RVResourceType::kSymbolDefinition);
    ASSERT_EQ(content->Folders().size(), 1u) << "declared again, the list keeps its one folder";
    EXPECT_EQ(content->Folders()[0].first, RVFolderSelector::kResources);
    EXPECT_EQ(content->Folders()[0].second, TXString("Norvaskel/Electrical - Symbols/Devices/LightingFixture"));
}

// Each family must declare its identity rows and must not declare the rows of other families; an
// undeclared row has ID 0.
TEST_F(DevicePaneTest, TheIdentityRowsFollowTheDeviceType) {
    const struct {
        const char* type;
        std::vector<const char*> has;
        std::vector<const char*> lacks;
    } cases[] = {
        {"NK_BranchPanel",
         {"PanelID", "PanelName", "Description", "DistributionSystem", "LimitCircuits", "MaxCircuits", "NumCircuits"},
         {"Name", "Type", "CustomType", "SwitchID"}},
        {"NK_DataPanel",
         {"PanelID", "PanelName", "Description", "LimitCircuits", "MaxCircuits", "NumCircuits"},
         {"DistributionSystem", "Name"}},
        {"NK_ElectricalSwitch", {"Name", "Description", "Type", "CustomType", "SwitchID"}, {"PanelID", "NumCircuits"}},
        {"NK_ElectricalDevice", {"Name", "CustomType"}, {"Type", "SwitchID", "PanelID"}},
        {"NK_LightingFixture", {"Name", "Description"}, {"Type", "CustomType", "SwitchID", "PanelID"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        CPSP_ElectricalDevice* pane = PaneOf(c.type);
        ASSERT_NE(pane, nullptr);
        ASSERT_TRUE(Show(Device(c.type, {}), *pane));
        for (const char* name : c.has) EXPECT_NE(pane->GetWidgetID(name), 0) << name;
        for (const char* name : c.lacks) EXPECT_EQ(pane->GetWidgetID(name), 0) << name;
        palette().Close();
    }

    // The panel's description is one row; the switch's own rows stand where
    // its type wants them, the generic device's custom type one level up.
    size_t descriptions = 0;
    ASSERT_TRUE(Show(Device("NK_BranchPanel", {}), *PaneOf("NK_BranchPanel")));
    // Counts every palette widget bound to the Description parameter; a second one would mean the
    // row was declared twice.
    for (const auto& widget : palette().Widgets())
        if (widget->Parameter() == TXString("Description")) ++descriptions;
    EXPECT_EQ(descriptions, 1u);
    CPSP_ElectricalDevice& electricalSwitch = *PaneOf("NK_ElectricalSwitch");
    ASSERT_TRUE(Show(Device("NK_ElectricalSwitch", {}), electricalSwitch));
    EXPECT_EQ(Widget(electricalSwitch, "CustomType")->GetIndentLevel(), 2);
    // Compares widget IDs as declaration order: SwitchID must come after ReferenceLevel.
    EXPECT_GT(electricalSwitch.GetWidgetID("SwitchID"), electricalSwitch.GetWidgetID("ReferenceLevel"));
    CPSP_ElectricalDevice& generic = *PaneOf("NK_ElectricalDevice");
    ASSERT_TRUE(Show(Device("NK_ElectricalDevice", {}), generic));
    EXPECT_EQ(Widget(generic, "CustomType")->GetIndentLevel(), 1);
}

// Three connectors at x 0, 100 and 200 with the middle one primary. NumConnector shows the
// one-based index over the count and starts at 2/3. Next goes to 3/3 and wraps to 1/3, Previous
// wraps back to 3/3 and then 2/3, ShowCurrent marks without moving, and Done clears the marks and
// ends stepping at 2/3.
TEST_F(DevicePaneTest, TheConnectorStepperStartsAtThePrimaryConnectorAndGoesRound) {
    CPSP_ElectricalDevice& pane = *PaneOf("NK_LightingFixture");
    const RVHandle device =
        Device("NK_LightingFixture", {{.at = {0, 0, 0}}, {.primary = true, .at = {100, 0, 0}}, {.at = {200, 0, 0}}});
    ASSERT_TRUE(Show(device, pane));
    EXPECT_EQ(Text(pane, "NumConnector"), "2/3") << "the primary connector first";
    EXPECT_FALSE(Enabled(pane, "NumConnector"));
    const int32_t stepper = pane.GetWidgetID("ButtonToggleConnectors");

    const struct {
        int32_t action;
        const char* shown;
        double marked;  // x of the marked connector; -1: none marked
    } steps[] = {
        {RVStepperAction::kNext, "3/3", 200},        {RVStepperAction::kNext, "1/3", 0},
        {RVStepperAction::kPrevious, "3/3", 200},    {RVStepperAction::kPrevious, "2/3", 100},
        {RVStepperAction::kShowCurrent, "2/3", 100}, {RVStepperAction::kDone, "2/3", -1},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.action);
        ASSERT_TRUE(palette().Step(stepper, s.action));
        EXPECT_EQ(Text(pane, "NumConnector"), s.shown);
        if (s.marked < 0) {
            EXPECT_TRUE(palette().MarkedPoints().empty());
            EXPECT_TRUE(palette().SteppingEnded());
        } else {
            ASSERT_EQ(palette().MarkedPoints().size(), 1u);
            EXPECT_EQ(palette().MarkedPoints()[0].x, s.marked);
        }
    }
    // Back to the first: a refresh keeps it, a new showing starts at the
    // primary connector again.
    ASSERT_TRUE(palette().Step(stepper, RVStepperAction::kPrevious));
    // A direct AttachObject with only the second flag set still leaves connector 0, the one
    // Previous reached, current.
    pane.AttachObject(device, {0, 1, 0, 0, 0, 0});
    EXPECT_EQ(pane.GetCurrentConnector()->Object, ConnectorAt(device, 0));
    palette().Close();
    // After Close a new Show starts at the primary connector again.
    ASSERT_TRUE(Show(device, pane));
    EXPECT_EQ(Text(pane, "NumConnector"), "2/3");
}

// A power connector shows the load rows; a data one hides them. Balanced enables only phase 1,
// unbalanced all three, a switchboard's primary connector enables none, and its other connectors
// all three even when balanced. The description row shows in every case.
TEST_F(DevicePaneTest, TheLoadRowsFollowTheCurrentConnectorsFamilyBalanceAndRole) {
    const struct {
        const char* type;
        Plug plug;
        bool loads;  // balance, phases and classification shown
        bool phase1;
        bool phases23;
    } cases[] = {
        {"NK_LightingFixture", {.balance = 1}, true, true, false},
        {"NK_LightingFixture", {.balance = 0}, true, true, true},
        {"NK_SwitchBoard", {.primary = true, .balance = 1}, true, false, false},
        {"NK_SwitchBoard", {.primary = true, .balance = 0}, true, false, false},
        {"NK_SwitchBoard", {.primary = false, .balance = 1}, true, true, true},
        {"NK_BranchPanel", {.primary = false, .balance = 0}, true, true, true},
        {"NK_DataPanel", {.primary = true, .balance = 1}, true, true, false},
        {"NK_LightingFixture", {.family = 1}, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " primary " + std::to_string(c.plug.primary) + " family " +
                     std::to_string(c.plug.family) + " balance " + std::to_string(c.plug.balance));
        CPSP_ElectricalDevice& pane = *PaneOf(c.type);
        ASSERT_TRUE(Show(Device(c.type, {c.plug}), pane));
        for (const char* name : kLoadRows) EXPECT_EQ(Visible(pane, name), c.loads) << name;
        if (c.loads) {
            EXPECT_EQ(Enabled(pane, "CALoadPhase1"), c.phase1);
            EXPECT_EQ(Enabled(pane, "CALoadPhase2"), c.phases23);
            EXPECT_EQ(Enabled(pane, "CALoadPhase3"), c.phases23);
        }
        EXPECT_TRUE(Visible(pane, "_Description"));
        palette().Close();
    }
}

// Connector 0 is current at first and outside any circuit, so its family can be changed and the
// circuit rows are hidden. One Next reaches connector 1 in Kitchen, which locks the family and
// shows the circuit rows read-only.
TEST_F(DevicePaneTest, AConnectorInACircuitKeepsItsFamilyAndShowsItsCircuit) {
    CPSP_ElectricalDevice& pane = *PaneOf("NK_LightingFixture");
    const RVHandle device = Device("NK_LightingFixture", {{}, {}});
    JoinCircuit(ConnectorAt(device, 1), "Kitchen");
    ASSERT_TRUE(Show(device, pane));
    EXPECT_TRUE(Enabled(pane, "CFamily"));
    for (const char* name : kCircuitRows) EXPECT_FALSE(Visible(pane, name)) << name;
    EXPECT_TRUE(Visible(pane, "Warning_UnassignedConnectors"));

    ASSERT_TRUE(palette().Step(pane.GetWidgetID("ButtonToggleConnectors"), RVStepperAction::kNext));
    EXPECT_FALSE(Enabled(pane, "CFamily"));
    for (const char* name : kCircuitRows) EXPECT_TRUE(Visible(pane, name)) << name;
    EXPECT_EQ(Text(pane, "CSystemName"), "Kitchen");
    // The family type name must match the one looked up for electrical family 0 with kPowerType.
    EXPECT_EQ(Text(pane, "CFamilyTypeName"), FindFamilyType(Discipline::kElectrical, 0, kPowerType).Name.str());
    EXPECT_FALSE(Enabled(pane, "CSystemName"));
    EXPECT_FALSE(Enabled(pane, "CFamilyTypeName"));
}

// Each case writes one parameter into the device's parameter record and checks one row after Show.
// One switch Type code shows CustomType and another hides it, and LimitCircuits gates MaxCircuits.
// A Symbol naming an existing definition shows the modify button and hides the size rows; a
// missing one does the reverse.
TEST_F(DevicePaneTest, RowsFollowTheDevicesOwnValues) {
    StandIn::CreateSymbolDefinition(doc(), "Lamp");
    const struct {
        const char* type;
        const char* parameter;
        const char* value;
        const char* row;
        bool shown;
    } cases[] = {
        {"NK_ElectricalSwitch", "Type", "9", "CustomType", true},
        {"NK_ElectricalSwitch", "Type", "5", "CustomType", false},
        {"NK_DataPanel", "LimitCircuits", "false", "MaxCircuits", false},
        {"NK_DataPanel", "LimitCircuits", "true", "MaxCircuits", true},
        {"NK_LightingFixture", "Symbol", "Lamp", "ButtonModifySymbol", true},
        {"NK_LightingFixture", "Symbol", "Lamp", "Width", false},
        {"NK_LightingFixture", "Symbol", "Missing", "Width", true},
        {"NK_LightingFixture", "Symbol", "Missing", "ButtonModifySymbol", false},
        {"NK_LightingFixture", "SecondarySymbol", "Lamp", "CONTROLPOINT01X", true},
        {"NK_LightingFixture", "SecondarySymbol", "", "ButtonModifySymbol2D", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.parameter + " " + c.value + " " + c.row);
        CPSP_ElectricalDevice& pane = *PaneOf(c.type);
        const RVHandle device = Device(c.type, {});
        const TXString value = c.value;
        RVFC::RVObjects::RVRecordObj record = RVParametricObj(device).GetParamRecord();
        // The strings "true" and "false" are written as booleans and every other value as text.
        if (value == TXString("true") || value == TXString("false"))
            ASSERT_TRUE(record.SetFieldBool(c.parameter, value == TXString("true")));
        else
            ASSERT_TRUE(record.SetFieldText(c.parameter, value));
        ASSERT_TRUE(Show(device, pane));
        EXPECT_EQ(Visible(pane, c.row), c.shown);
        palette().Close();
    }
    // A data panel's number and circuit count are read-only, shown only for
    // a placed panel.
    CPSP_ElectricalDevice& panel = *PaneOf("NK_DataPanel");
    ASSERT_TRUE(Show(Device("NK_DataPanel", {}), panel));
    for (const char* name : {"PanelID", "NumCircuits", "UID"}) {
        EXPECT_TRUE(Visible(panel, name)) << name;
        EXPECT_FALSE(Enabled(panel, name)) << name;
    }
    // Showing the definition from EnsureDefinition puts the pane on the type's defaults, not on a
    // placed panel.
    ASSERT_TRUE(palette().Show(engine.Parametrics().EnsureDefinition(doc(), "NK_DataPanel"), &panel));
    EXPECT_FALSE(Visible(panel, "PanelID"));
    EXPECT_FALSE(Visible(panel, "NumCircuits"));
}

// A placed device with connectors shows its per-object rows, and the type's definition hides them.
// With every attach flag zero the pane collects no connectors and leaves detail mode, so the
// connector rows go too.
TEST_F(DevicePaneTest, TheDefaultsAndASelectionWithoutSectionsShowNoPerObjectRows) {
    CPSP_ElectricalDevice& pane = *PaneOf("NK_LightingFixture");
    const RVHandle device = Device("NK_LightingFixture", {{.primary = true}, {}});
    ASSERT_TRUE(Show(device, pane));
    for (const char* name : {"Attach Tag", "ButtonManageOperatingAreas", "DividerConnectors", "NumConnector",
                             "_Description", "CALoadPhase1"})
        EXPECT_TRUE(Visible(pane, name)) << name;

    ASSERT_TRUE(palette().Show(engine.Parametrics().EnsureDefinition(doc(), "NK_LightingFixture"), &pane));
    for (const char* name : {"Attach Tag", "Warning_UnassignedConnectors", "ButtonManageOperatingAreas",
                             "DividerConnectors", "__ReloadConnectors", "NumConnector", "ButtonToggleConnectors",
                             "_Description", "CFamily", "CALoadPhase1", "CLoadClassification"})
        EXPECT_FALSE(Visible(pane, name)) << name;

    palette().SetAttachFlags({0, 0, 0, 0, 0, 0});
    ASSERT_TRUE(Show(device, pane));
    EXPECT_TRUE(pane.GetConnectors().empty());
    EXPECT_FALSE(pane.GetDetail());
    for (const char* name : {"ButtonManageOperatingAreas", "DividerConnectors", "NumConnector", "_Description"})
        EXPECT_FALSE(Visible(pane, name)) << name;
}

// For each listed widget, in both directions, OnWidgetChange returns true except for
// __ReloadConnectors, which it returns false for. On a device without connectors none of these
// calls changes the document.
TEST_F(DevicePaneTest, OnlyTheReloadSwitchIsLeftToTheHostAndAnEmptyDeviceMovesNoConnectorValue) {
    CPSP_ElectricalDevice& pane = *PaneOf("NK_LightingFixture");
    const RVHandle device = Device("NK_LightingFixture", {});
    ASSERT_TRUE(Show(device, pane));
    const std::string before = doc().Dump();
    for (const char* name : {"__ReloadConnectors", "_Description", "CALoadPhase1", "CFamily", "NumConnector",
                             "ApparentLoad_Balance", "Name"}) {
        for (const bool objectToWidget : {true, false}) {
            WidgetChangeMessage change;
            change.objectToWidget = objectToWidget;
            change.object = device;
            change.widgetID = pane.GetWidgetID(name);
            EXPECT_EQ(pane.OnWidgetChange(change), TXString(name) != TXString("__ReloadConnectors")) << name;
        }
    }
    EXPECT_EQ(DocumentDifference(before, doc().Dump()), "");
}

TEST_F(DevicePaneTest, AValueChangedForThreeSelectedDevicesReachesAllThreeInOneUndoStep) {
    CPSP_ElectricalDevice& pane = *PaneOf("NK_LightingFixture");
    std::vector<RVHandle> devices;
    for (int i = 0; i < 3; ++i) devices.push_back(Device("NK_LightingFixture", {{.primary = true}, {}}));
    // Another kind in the selection keeps its values.
    const RVHandle other = Device("NK_DataDevice", {{}});
    for (const RVHandle object : devices) RVFC::RVObjects::RVObject(object).SetSelected(true);
    RVFC::RVObjects::RVObject(other).SetSelected(true);
    ASSERT_TRUE(Show(devices[0], pane));
    const std::string before = doc().Dump();
    const size_t steps = engine.Undo().History().size();

    // Each typed value reaches the primary connector (index 0) or the device itself on all three
    // selected fixtures, as one undo step per edit.
    ASSERT_TRUE(palette().Type(pane.GetWidgetID("_Description"), "Kitchen"));
    ASSERT_TRUE(palette().Type(pane.GetWidgetID("CALoadPhase1"), "250"));
    ASSERT_TRUE(palette().Type(pane.GetWidgetID("Name"), "Lamp"));
    EXPECT_EQ(engine.Undo().History().size(), steps + 3) << "one step per edit";
    // The test only requires a positive stored load, and then requires every fixture to hold that
    // same value.
    const double load = RVParametricObj(ConnectorAt(devices[0], 0)).Get(ConnectorParam::kApparentLoadPhase1);
    EXPECT_GT(load, 0);
    for (const RVHandle device : devices) {
        const RVParametricObj primary(ConnectorAt(device, 0));
        EXPECT_EQ(primary.Get(SharedParam::kDescription), TXString("Kitchen"));
        EXPECT_EQ(primary.Get(ConnectorParam::kApparentLoadPhase1), load);
        EXPECT_EQ(RVParametricObj(ConnectorAt(device, 1)).Get(SharedParam::kDescription), TXString());
        EXPECT_EQ(RVParametricObj(device).Get(SharedParam::kName), TXString("Lamp"));
    }
    EXPECT_EQ(RVParametricObj(other).Get(SharedParam::kName), TXString());
    EXPECT_EQ(RVParametricObj(ConnectorAt(other, 0)).Get(SharedParam::kDescription), TXString());
    EXPECT_EQ(Text(pane, "_Description"), "Kitchen") << "the shown device is attached again";

    // Undo runs newest first: the first two undos remove the Name and load edits, the description
    // stays, and the third restores the snapshot.
    ASSERT_TRUE(engine.Undo().UndoLast());
    ASSERT_TRUE(engine.Undo().UndoLast());
    for (const RVHandle device : devices)
        EXPECT_EQ(RVParametricObj(ConnectorAt(device, 0)).Get(SharedParam::kDescription), TXString("Kitchen"));
    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_EQ(DocumentDifference(before, doc().Dump()), "");
}

// One press must file exactly one reset request, code k4, for this device, and the device must be
// recalculated exactly once.
TEST_F(DevicePaneTest, ManagingConnectorsAsksTheHostForOneResetOfTheDevice) {
    CPSP_ElectricalDevice& pane = *PaneOf("NK_LightingFixture");
    const RVHandle device = Device("NK_LightingFixture", {{}});
    ASSERT_TRUE(Show(device, pane));
    const ObjectId id = engine.Resolve(device);
    ASSERT_TRUE(palette().Press(pane.GetWidgetID("ButtonManageConnectors")));
    ASSERT_EQ(engine.Parametrics().resetRequests.size(), 1u);
    EXPECT_EQ(engine.Parametrics().resetRequests[0].object, id);
    EXPECT_EQ(engine.Parametrics().resetRequests[0].code, RVResetRequest::k4);
    const std::vector<ObjectId>& runs = engine.Parametrics().Recalculations();
    EXPECT_EQ(std::count(runs.begin(), runs.end(), id), 1);
}

// Two members, and the shown device holds member 0. A press must remove its connector from the
// system, clear its System text and leave connector 1 the only member. It must redraw the circuit,
// hide the button, unlock the family, and do all of this in one undo step.
TEST_F(DevicePaneTest, RemovingTheCurrentConnectorFromItsCircuitRedrawsTheCircuitWithoutItInOneStep) {
    const Circuit circuit = MakeCircuit("C1", 2);
    ASSERT_EQ(circuit.connectors.size(), 2u);
    CPSP_ElectricalDevice& pane = *PaneOf("NK_LightingFixture");
    ASSERT_TRUE(Show(circuit.devices[0], pane));
    ASSERT_TRUE(Visible(pane, "ButtonCRemoveFromSystem"));
    const std::string before = doc().Dump();
    const size_t steps = engine.Undo().History().size();
    const size_t runs = engine.Parametrics().Recalculations().size();

    ASSERT_TRUE(palette().Press(pane.GetWidgetID("ButtonCRemoveFromSystem")));
    const RVHandle left = RVDeviceObj(circuit.devices[0]).GetConnectorHandle(0);
    EXPECT_FALSE(IsConnectorInSystem(left));
    EXPECT_EQ(RVParametricObj(left).Get(SharedParam::kSystem), TXString());
    EXPECT_EQ(Members(circuit.system), std::vector<RVHandle>{circuit.connectors[1]});
    // Only the recalculations after the press count.
    const std::vector<ObjectId> recalculated(engine.Parametrics().Recalculations().begin() + runs,
                                             engine.Parametrics().Recalculations().end());
    EXPECT_NE(std::find(recalculated.begin(), recalculated.end(), engine.Resolve(circuit.object)), recalculated.end())
        << "the circuit is redrawn";
    EXPECT_FALSE(Visible(pane, "ButtonCRemoveFromSystem"));
    EXPECT_TRUE(Enabled(pane, "CFamily"));
    ASSERT_EQ(engine.Undo().History().size(), steps + 1);
    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_EQ(DocumentDifference(before, doc().Dump()), "");
}

// The press makes the circuit's system the active electrical system and switches to the system
// tool, without any other change.
TEST_F(DevicePaneTest, EditingTheCircuitMakesItTheActiveSystemAndChangesNothing) {
    const Circuit circuit = MakeCircuit("C1", 1);
    CPSP_ElectricalDevice& pane = *PaneOf("NK_LightingFixture");
    ASSERT_TRUE(Show(circuit.devices[0], pane));
    const std::string before = doc().Dump();
    const RVFC::RVCOMPtr<RerureVidez::Objects::IMEPSystemSupport> systems(RerureVidez::Objects::IMEPSystemSupport::kID);
    ASSERT_TRUE(systems);

    ASSERT_TRUE(palette().Press(pane.GetWidgetID("ButtonCEditSystem")));
    int32_t electrical = ToCode(Discipline::kElectrical);
    EXPECT_EQ(systems->GetActiveSystem(electrical).Id, circuit.system.Id);
    EXPECT_EQ(engine.Session().activeTool, "tz_ElectricalSystem Tool");
    // The system tool shows its system selected; nothing else changes.
    std::istringstream changes(DocumentDifference(before, doc().Dump()));
    // Every line of the difference must be a selection change; any other change fails here.
    for (std::string line; std::getline(changes, line);) EXPECT_NE(line.find(" selected: "), std::string::npos) << line;
}

// Cancel changes nothing and asks no recalculation. Choosing Lamp writes Symbol Lamp and its
// partner Lamp_2D and turns ReloadConnectors on. Choosing 2D Spot writes only SecondarySymbol and
// turns ReloadConnectors off. Choosing Spot, which has no Spot_2D, keeps the second symbol.
TEST_F(DevicePaneTest, ChoosingASymbolWritesItsTwoDimensionalPartnerAndReloadsTheConnectors) {
    StandIn::CreateSymbolDefinition(doc(), "Lamp");
    StandIn::CreateSymbolDefinition(doc(), "Lamp_2D");
    StandIn::CreateSymbolDefinition(doc(), "Spot");
    CPSP_ElectricalDevice& pane = *PaneOf("NK_LightingFixture");
    const RVHandle device = Device("NK_LightingFixture", {});
    RVParametricObj object(device);
    // Starting false lets the later check show that choosing Lamp turned it on.
    EXPECT_TRUE(object.Set(SharedParam::kReloadConnectors, false));
    ASSERT_TRUE(Show(device, pane));
    // The button's event as the host sends it; what it asks to recalculate
    // runs when the call ends.
    const auto press = [&](const char* button, const char* chosen, bool ok) {
        DialogScript script;
        script.ChooseText(RVFC::RVUI::CChooseResourceDialog::kBrowser, chosen);
        engine.Dialogs().Script(ok ? script.OK() : script.Cancel());
        const WidgetEventMessage event{pane.GetWidgetID(button)};
        bool recalculate = false;
        bool accepted = false;
        // Called directly rather than through the palette, so the recalculate flag the pane sets
        // can be returned.
        pane.OnWidgetEvent(event, recalculate, accepted);
        EXPECT_TRUE(accepted);
        return recalculate;
    };
    {
        const StandIn::HostCall call(engine.Parametrics());
        EXPECT_FALSE(press("ButtonSelectSymbol", "Spot", false)) << "cancelled";
        EXPECT_NE(object.Get(SharedParam::kSymbol), TXString("Spot"));
        EXPECT_TRUE(press("ButtonSelectSymbol", "Lamp", true));
        EXPECT_EQ(object.Get(SharedParam::kSymbol), TXString("Lamp"));
        EXPECT_EQ(object.Get(SharedParam::kSecondarySymbol), TXString("Lamp_2D"));
        EXPECT_TRUE(object.Get(SharedParam::kReloadConnectors));
        EXPECT_TRUE(press("ButtonSelectSymbol2D", "Spot", true));
        EXPECT_EQ(object.Get(SharedParam::kSecondarySymbol), TXString("Spot"));
        EXPECT_EQ(object.Get(SharedParam::kSymbol), TXString("Lamp"));
        // Choosing the 2D symbol turns ReloadConnectors back off.
        EXPECT_FALSE(object.Get(SharedParam::kReloadConnectors));
        EXPECT_TRUE(press("ButtonSelectSymbol", "Spot", true));
        EXPECT_EQ(object.Get(SharedParam::kSecondarySymbol), TXString("Spot")) << "no Spot_2D: the second one stays";
    }
    // The device's requested recalculations all run as one when the HostCall scope above ends.
    const std::vector<ObjectId>& runs = engine.Parametrics().Recalculations();
    EXPECT_EQ(std::count(runs.begin(), runs.end(), engine.Resolve(device)), 1) << "once, when the call ended";

    // On the defaults the choice goes into the defaults only.
    const ObjectId format = engine.Parametrics().EnsureDefinition(doc(), "NK_LightingFixture");
    ASSERT_TRUE(palette().Show(format, &pane));
    // Baseline of journal regenerations; choosing on the defaults must add none.
    const size_t regenerations = engine.Journal().Regenerations().size();
    {
        const StandIn::HostCall call(engine.Parametrics());
        press("ButtonSelectSymbol", "Lamp", true);
    }
    EXPECT_EQ(
        RVParametricObj(gSDK->CreateParametricAtPoint("NK_LightingFixture", 0, 0, 0, 0)).Get(SharedParam::kSymbol),
        TXString("Lamp"));
    EXPECT_EQ(engine.Journal().Regenerations().size(), regenerations) << "the defaults are not reset";
}

// Panel 4 is fed by two of the three circuits (PanelId 4, 4, 5), so NumCircuits shows 2.
TEST_F(DevicePaneTest, APanelCountsTheCircuitsItFeeds) {
    CPSP_ElectricalDevice& pane = *PaneOf("NK_BranchPanel");
    const RVHandle panel = Device("NK_BranchPanel", {{.primary = true}});
    EXPECT_TRUE(RVParametricObj(panel).Set(PanelParam::kPanelID, 4));
    for (const int32_t fed : {4, 4, 5}) {
        MEPSystemRecord circuit;
        circuit.Name = "C";
        circuit.Family = 0;
        circuit.FamilyType = kPowerType;
        circuit.PanelId = fed;
        AddSystem(Discipline::kElectrical, circuit);
    }
    ASSERT_TRUE(Show(panel, pane));
    EXPECT_EQ(Text(pane, "NumCircuits"), "2");
}

TEST_F(DevicePaneTest, TheOperatingAreasRecalculateTheDeviceOnlyWhenTheDialogEndsWithOK) {
    CPSP_ElectricalDevice& pane = *PaneOf("NK_LightingFixture");
    const RVHandle device = Device("NK_LightingFixture", {{}});
    ASSERT_TRUE(Show(device, pane));
    const ObjectId id = engine.Resolve(device);
    // A reference to the live log, so both counts below include recalculations caused by the
    // presses.
    const std::vector<ObjectId>& runs = engine.Parametrics().Recalculations();
    const size_t steps = engine.Undo().History().size();

    // A cancelled dialog causes no recalculation and no undo step; OK causes one recalculation.
    engine.Dialogs().Script(DialogScript().Cancel());
    ASSERT_TRUE(palette().Press(pane.GetWidgetID("ButtonManageOperatingAreas")));
    EXPECT_EQ(std::count(runs.begin(), runs.end(), id), 0);
    EXPECT_EQ(engine.Undo().History().size(), steps);

    engine.Dialogs().Script(DialogScript().OK());
    ASSERT_TRUE(palette().Press(pane.GetWidgetID("ButtonManageOperatingAreas")));
    EXPECT_EQ(std::count(runs.begin(), runs.end(), id), 1);
}

// With two fixtures and a data device selected, one choice writes Lamp to both fixtures only, as
// one undo step that undo reverses.
TEST_F(DevicePaneTest, ASymbolChosenWithSeveralSelectedReachesEachDeviceOfThePanesTypeInOneStep) {
    StandIn::CreateSymbolDefinition(doc(), "Lamp");
    CPSP_ElectricalDevice& pane = *PaneOf("NK_LightingFixture");
    const RVHandle first = Device("NK_LightingFixture", {});
    const RVHandle other = Device("NK_DataDevice", {});
    const RVHandle last = Device("NK_LightingFixture", {});
    for (const RVHandle object : {first, other, last}) RVFC::RVObjects::RVObject(object).SetSelected(true);
    ASSERT_TRUE(Show(first, pane));
    const std::string before = doc().Dump();
    const size_t steps = engine.Undo().History().size();

    engine.Dialogs().Script(DialogScript().ChooseText(RVFC::RVUI::CChooseResourceDialog::kBrowser, "Lamp").OK());
    ASSERT_TRUE(palette().Press(pane.GetWidgetID("ButtonSelectSymbol")));
    EXPECT_EQ(RVParametricObj(first).Get(SharedParam::kSymbol), TXString("Lamp"));
    EXPECT_EQ(RVParametricObj(last).Get(SharedParam::kSymbol), TXString("Lamp"));
    EXPECT_NE(RVParametricObj(other).Get(SharedParam::kSymbol), TXString("Lamp")) << "another type keeps its symbol";
    EXPECT_TRUE(Visible(pane, "ButtonModifySymbol"));
    ASSERT_EQ(engine.Undo().History().size(), steps + 1);
    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_EQ(DocumentDifference(before, doc().Dump()), "");
}

TEST_F(DevicePaneTest, EachModifyButtonClearsTheFlagOfItsOwnSymbolInAStepThatUndoesIt) {
    // Both definitions get the flag set to 1 below, so the checks can tell which button cleared
    // which.
    const ObjectId lamp = StandIn::CreateSymbolDefinition(doc(), "Lamp");
    const ObjectId plan = StandIn::CreateSymbolDefinition(doc(), "Lamp plan");
    for (const ObjectId definition : {lamp, plan})
        ASSERT_TRUE(
            gSDK->SetObjectPropertyByCode(handle(definition), RVPropertyCode::kSymbolDefinitionFlag, int32_t(1)));
    CPSP_ElectricalDevice& pane = *PaneOf("NK_LightingFixture");
    const RVHandle device = Device("NK_LightingFixture", {});
    EXPECT_TRUE(RVParametricObj(device).Set(SharedParam::kSymbol, "Lamp"));
    EXPECT_TRUE(RVParametricObj(device).Set(SharedParam::kSecondarySymbol, "Lamp plan"));
    ASSERT_TRUE(Show(device, pane));
    // Returns -1 and fails the expectation when the property cannot be read.
    const auto flag = [&](ObjectId definition) {
        int32_t value = -1;
        EXPECT_TRUE(gSDK->GetObjectPropertyByCode(handle(definition), RVPropertyCode::kSymbolDefinitionFlag, value));
        return value;
    };
    const std::string before = doc().Dump();

    // The 2D button clears only the secondary symbol's flag, and the other button clears only the
    // main symbol's flag.
    ASSERT_TRUE(palette().Press(pane.GetWidgetID("ButtonModifySymbol2D")));
    EXPECT_EQ(flag(plan), 0);
    EXPECT_EQ(flag(lamp), 1);
    ASSERT_TRUE(palette().Press(pane.GetWidgetID("ButtonModifySymbol")));
    EXPECT_EQ(flag(lamp), 0);
    // Two undos, one per press, bring both flags back.
    ASSERT_TRUE(engine.Undo().UndoLast());
    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_EQ(DocumentDifference(before, doc().Dump()), "");
}

}  // namespace device_pane_tests
