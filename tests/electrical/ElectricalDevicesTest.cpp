/*
 * Tests the electrical device and panel parametric types. It checks stored parameter layout and
 * defaults, popup choices, and numbering of switches and panels at their first recalculation. It
 * also checks that each tool places its family in one undo step, with one device code shared by
 * its sink and providers, along with provider reuse, select-similar parameters, extended
 * properties and style modes, and save and reopen. ElectricalDevicesTest gives a type the "Outlet"
 * symbol carrying one electrical connector, so a placed device loads a connector.
 * PanelRecalculationTest adds supplied panels and circuits to check load propagation, panel
 * numbering and circuit objects made inside an undo step.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "CircuitType.h"
#include "DocumentChecks.h"
#include "HostExtensionServices.h"
#include "IProviderShapePane.h"
#include "IProviderSpecialGroups.h"
#include "IProviderTagLabel.h"
#include "ModuleFixture.h"
#include "RecordFormats.h"
#include "Symbols.h"
#include "core/records/ComponentCodes.h"
#include "core/records/ElectricalDeviceTypes.h"
#include "core/records/SharedParams.h"
#include "dialogs/settings/CMEPSettingsDialog_ChooseConnector.h"
#include "electrical/devices/CPSP_ElectricalDevice.h"
#include "electrical/devices/CProviderSelectSimilar_Device.h"
#include "electrical/devices/ElectricalDevice.h"
#include "electrical/devices/ElectricalDeviceExtension.h"
#include "model/circuits/CircuitLookups.h"
#include "model/circuits/RVCircuitObj.h"
#include "model/connectors/ConnectorParams.h"
#include "model/connectors/RVMEPConnectorObj.h"
#include "model/electrical/DeviceParams.h"
#include "model/electrical/PanelParams.h"
#include "model/electrical/RVDeviceObj.h"
#include "model/electrical/RVPanelObj.h"
#include "model/equipment/EquipmentSystems.h"
#include "rvfc/GuardedEventSinks.h"
#include "rvfc/RVParametricObj.h"
#include "rvfc/SDKLayer.h"
#include "settings/ElectricalFamilyTypeSettings.h"
#include "settings/FamilyTypeSettings.h"
#include "settings/FamilyTypes.h"
#include "settings/MEPSystems.h"

using namespace Norvaskel;
using MEP::Electrical::ElectricalDevice_EventSink;
using RVFC::RVObjects::RVParametricObj;
using StandIn::ObjectId;

namespace {

// Every device family: its code, object and tool.
struct Family {
    // The code that ToCode of the placed device's type must return.
    int32_t code;
    const char* object;
    const char* tool;
};
// One row per placeable family; the tool test walks every row, placing each family at its own x.
constexpr Family kFamilies[] = {
    {1, "NK_ElectricalFixture", "tz_ElectricalFixture Tool"},
    {2, "NK_LightingFixture", "tz_LightingFixture Tool"},
    {3, "NK_ElectricalSwitch", "tz_ElectricalSwitch Tool"},
    {5, "NK_CommunicationDevice", "tz_CommunicationDevice Tool"},
    {6, "NK_DataDevice", "tz_DataDevice Tool"},
    {7, "NK_FireAlarmDevice", "tz_FireAlarmDevice Tool"},
    {8, "NK_NurseCallDevice", "tz_NurseCallDevice Tool"},
    {9, "NK_SecurityDevice", "tz_SecurityDevice Tool"},
    {10, "NK_TelephoneDevice", "tz_TelephoneDevice Tool"},
    {11, "NK_OtherElectricalDevice", "tz_OtherElectricalDevice Tool"},
    {12, "NK_BranchPanel", "tz_BranchPanel Tool"},
    {13, "NK_SwitchBoard", "tz_SwitchBoard Tool"},
    {14, "NK_DataPanel", "tz_DataPanel Tool"},
    {15, "NK_Junctionbox", "tz_Junctionbox Tool"},
    {16, "NK_DataSwitch", "tz_DataSwitch Tool"},
    {17, "NK_ElectricalDevice", "tz_ElectricalDevice Tool"},
};

}  // namespace

class ElectricalDevicesTest : public ModuleFixture {
protected:
    // A symbol with one electrical connector, named by the type's default
    // symbol so that a placed device loads it.
    void GiveSymbol(const char* type) {
        // Creates the "Outlet" symbol and its electrical connector only once per document, when no
        // object of that name exists yet.
        if (doc().FindByName("Outlet") == StandIn::ObjectId{}) {
            const ObjectId symbol = StandIn::CreateSymbolDefinition(doc(), "Outlet");
            const TXString connector = ConnectorObjectName(ConnectorKind::kElectrical);
            engine.Parametrics().EnsureDefinition(doc(), connector);
            StandIn::CreateParametricObject(doc(), connector, symbol);
        }
        // On every call, points the type's format "Symbol" field at "Outlet", which requires the
        // format to have fields.
        const ObjectId format = engine.Parametrics().EnsureDefinition(doc(), type);
        ASSERT_NE(StandIn::FieldsOf(doc(), format), nullptr) << type;
        ASSERT_TRUE(StandIn::SetFieldValue(
            doc(), format, StandIn::FindField(*StandIn::FieldsOf(doc(), format), "Symbol"), TXString("Outlet")));
    }

    // Places the tool's object with one click; null when nothing was placed.
    RVHandle Place(const char* tool, const RVPoint3D& at) {
        // Returns null when the tool cannot be chosen or the click fails; the tool is deactivated
        // in both cases.
        if (!engine.Tools().Choose(tool)) return nullptr;
        const bool clicked = engine.Tools().Click(at);
        const RVHandle placed = clicked ? gSDK->GetObjectUnderCursor() : nullptr;
        engine.Tools().Deactivate();
        return placed;
    }

    // Asks the declared type's extension for the provider; returns null when the type is unknown
    // or has no extension.
    IRVUnknown* ProviderOf(const char* type, const RVGUID& id) {
        const StandIn::ParametricType* declared = engine.Parametrics().FindType(type);
        if (!declared || !declared->extension) return nullptr;
        return declared->extension->GetProvider(id);
    }
};

// Creates each object directly, without a tool, so these are stored defaults before any
// recalculation.
TEST_F(ElectricalDevicesTest, TypedDevicesKeepTheStoredOrderAndTheGenericDeviceHasNoTypeOrDescription) {
    const struct {
        const char* type;
        int32_t x;  // index of ControlPoint01X
        bool typed;
        const char* kind;  // the default of Type
    } cases[] = {{"NK_ElectricalFixture", 18, true, "5"},
                 {"NK_Junctionbox", 18, true, "5"},
                 {"NK_DataSwitch", 18, true, "5"},
                 {"NK_ElectricalSwitch", 19, true, "10"},
                 {"NK_ElectricalDevice", 16, false, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        ASSERT_TRUE(engine.Parametrics().EnsureDefinition(doc(), c.type));
        const RVHandle device = handle(StandIn::CreateParametricObject(doc(), c.type, doc().ActiveLayer()));
        const RVParametricObj object(device);
        // Y follows X and the version is three after X; for the fixture that is 18, 19 and 21.
        EXPECT_EQ(object.GetParamIndex(SharedParam::kControlPoint01X), c.x);
        EXPECT_EQ(object.GetParamIndex(SharedParam::kControlPoint01Y), c.x + 1);
        EXPECT_EQ(object.GetParamIndex(SharedParam::kVersion), c.x + 3);
        EXPECT_EQ(object.Has(SharedParam::kType), c.typed);
        EXPECT_EQ(object.Has(SharedParam::kDescription), c.typed);
        if (c.typed) {
            EXPECT_EQ(object.Get(SharedParam::kType), TXString(c.kind));
            EXPECT_EQ(object.Get(SharedParam::kDescription), TXString(""));
        }
        EXPECT_EQ(object.Get(SharedParam::kSymbolVAlign), TXString("1"));
        EXPECT_EQ(object.Get(SharedParam::kReferenceLevel), TXString("-1"));
        // Defaults every case shares, whether typed or generic.
        EXPECT_EQ(object.Get(SharedParam::kUID), -1);
        EXPECT_TRUE(object.Get(SharedParam::kReloadConnectors));
        EXPECT_DOUBLE_EQ(object.Get(SharedParam::kLength), 0);
        EXPECT_EQ(object.Get(SharedParam::kVersion), TXString("2023.04.01"));
    }
    const StandIn::ParametricType* generic = engine.Parametrics().FindType("NK_ElectricalDevice");
    ASSERT_NE(generic, nullptr);
    // The generic device declares 20 fields and sets all six flags, while the lighting fixture
    // sets only the first two.
    EXPECT_EQ(generic->fields.size(), 20u);
    EXPECT_EQ(generic->flags, (std::array<uint8_t, 6>{1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(engine.Parametrics().FindType("NK_LightingFixture")->flags, (std::array<uint8_t, 6>{1, 1, 0, 0, 0, 0}));
}

TEST_F(ElectricalDevicesTest, TheAlignmentPopupOffersThreeChoicesAndTheTypePopupNone) {
    ASSERT_TRUE(engine.Parametrics().EnsureDefinition(doc(), "NK_LightingFixture"));
    const StandIn::ObjectTypes::Parameter* alignment = engine.Types().Find("NK_LightingFixture", "Symbol_VAlign");
    ASSERT_NE(alignment, nullptr);
    std::vector<TXString> values;
    for (const RVParameterChoice& choice : alignment->choices) values.push_back(choice.value);
    // The vertical alignment popup offers the values "0" to "2".
    EXPECT_EQ(values, (std::vector<TXString>{"0", "1", "2"}));
    const StandIn::ObjectTypes::Parameter* type = engine.Types().Find("NK_LightingFixture", "Type");
    // Passes whether the lighting fixture declares no Type popup or one without choices.
    EXPECT_TRUE(type == nullptr || type->choices.empty());

    // The switch alone offers its kinds.
    ASSERT_TRUE(engine.Parametrics().EnsureDefinition(doc(), "NK_ElectricalSwitch"));
    const StandIn::ObjectTypes::Parameter* kinds = engine.Types().Find("NK_ElectricalSwitch", "Type");
    ASSERT_NE(kinds, nullptr);
    // Eleven kinds, valued "0" to "10".
    ASSERT_EQ(kinds->choices.size(), 11u);
    EXPECT_EQ(kinds->choices.front().value, TXString("0"));
    EXPECT_EQ(kinds->choices.back().value, TXString("10"));
}

TEST_F(ElectricalDevicesTest, SwitchesAreNumberedAtTheirFirstRecalculationFromTheHighestNumber) {
    GiveSymbol("NK_ElectricalSwitch");
    const RVHandle first = Place("tz_ElectricalSwitch Tool", {0, 0, 0});
    ASSERT_NE(first, nullptr);
    // The first switch's first recalculation numbers it 1.
    EXPECT_EQ(RVParametricObj(first).Get(DeviceParam::kSwitchID), 1);
    // Set without a recalculation; the next placed switch still sees 7 as the highest number and
    // takes 8.
    EXPECT_TRUE(RVParametricObj(first).Set(DeviceParam::kSwitchID, 7));
    const RVHandle second = Place("tz_ElectricalSwitch Tool", {1000, 0, 0});
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(RVParametricObj(second).Get(DeviceParam::kSwitchID), 8);
    // A numbered switch keeps its number.
    {
        // The host call must wrap the reset so that it recalculates; the stored 7 must survive
        // that recalculation.
        const StandIn::HostCall call(engine.Parametrics());
        gSDK->ResetObject(first);
    }
    EXPECT_EQ(RVParametricObj(first).Get(DeviceParam::kSwitchID), 7);
}

TEST_F(ElectricalDevicesTest, EachToolPlacesItsDeviceInOneStepBoundToOneCodeThatLoadsItsConnectors) {
    // Each family gets its own x, moved 1000 per row.
    double x = 0;
    for (const Family& f : kFamilies) {
        SCOPED_TRACE(f.tool);
        GiveSymbol(f.object);
        x += 1000;
        // The undo history length before placing, so the placement must add exactly one step.
        const size_t steps = engine.Undo().History().size();
        const RVHandle placed = Place(f.tool, {x, 0, 0});
        ASSERT_NE(placed, nullptr);
        EXPECT_EQ(engine.Undo().History().size(), steps + 1);
        EXPECT_EQ(ToCode(GetElectricalDeviceType(placed)), f.code);
        // GuardedTarget unwraps the guarded sink. The cast is null unless the resolved object's
        // sink is an electrical device sink.
        auto* sink = dynamic_cast<ElectricalDevice_EventSink*>(
            RVFC::GuardedTarget(engine.Parametrics().SinkOf(engine.Resolve(placed))));
        ASSERT_NE(sink, nullptr);
        EXPECT_EQ(ToCode(sink->GetDeviceType()), f.code);
        EXPECT_EQ(sink->GetToolUniversalName(), TXString(f.tool));
        // The select-similar provider and the shape pane must carry the same device code as the
        // sink.
        const auto* similar =
            dynamic_cast<CProviderSelectSimilar_Device*>(ProviderOf(f.object, CProviderSelectSimilar_Device::kID));
        ASSERT_NE(similar, nullptr);
        EXPECT_EQ(ToCode(similar->GetDeviceType()), f.code);
        const auto* pane = dynamic_cast<CPSP_ElectricalDevice*>(ProviderOf(f.object, IProviderShapePane::kID));
        ASSERT_NE(pane, nullptr);
        EXPECT_EQ(ToCode(pane->GetDeviceType()), f.code);
        // Its first recalculation loaded the symbol's connector and drew it.
        const RVDeviceObj device(placed);
        // One connector is loaded from the symbol and not yet assigned, and the reload flag is
        // cleared after loading.
        EXPECT_EQ(device.Connectors().size(), 1u);
        EXPECT_FALSE(RVParametricObj(placed).Get(SharedParam::kReloadConnectors));
        EXPECT_EQ(device.GetUnassignedConnectorCount(), 1);
        const ObjectId id = engine.Resolve(placed);
        // Undoing the placement removes the device, so each row's step count and document start
        // from the same state.
        ASSERT_TRUE(engine.Undo().UndoLast());
        EXPECT_FALSE(doc().Alive(id));
    }
}

TEST_F(ElectricalDevicesTest, ProvidersAreMadeOnceAndAnUnknownRequestLeavesNothingBehind) {
    ASSERT_TRUE(engine.Parametrics().EnsureDefinition(doc(), "NK_Junctionbox"));
    // An id that none of the type's providers answers.
    const RVGUID unknown = RVGUID::Parse("{00000000-1111-2222-3333-444444444444}");
    EXPECT_EQ(ProviderOf("NK_Junctionbox", unknown), nullptr);
    for (const RVGUID& id :
         {IProviderShapePane::kID, CProviderSelectSimilar_Device::kID, IProviderSpecialGroups::kID,
          RerureVidez::Extension::IProviderCursorHandles::kID, Irrigation::Data::IProviderTagLabel::kID}) {
        IRVUnknown* first = ProviderOf("NK_Junctionbox", id);
        EXPECT_NE(first, nullptr);
        // A second request returns the very same pointer, so each provider is made once and then
        // kept.
        EXPECT_EQ(ProviderOf("NK_Junctionbox", id), first);
    }
    // Asking for the unknown id again still yields null.
    EXPECT_EQ(ProviderOf("NK_Junctionbox", unknown), nullptr);
}

// Ordinary devices compare their Name when selecting similar objects; panels and data switches do
// not.
TEST_F(ElectricalDevicesTest, PanelsAndDataSwitchesAreComparedWithoutTheirNames) {
    const struct {
        const char* type;
        bool name;
    } cases[] = {{"NK_LightingFixture", true},
                 {"NK_ElectricalDevice", true},
                 {"NK_BranchPanel", false},
                 {"NK_DataPanel", false},
                 {"NK_DataSwitch", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        ASSERT_TRUE(engine.Parametrics().EnsureDefinition(doc(), c.type));
        auto* similar =
            dynamic_cast<CProviderSelectSimilar_Device*>(ProviderOf(c.type, CProviderSelectSimilar_Device::kID));
        ASSERT_NE(similar, nullptr);
        // Type and CustomType are the text parameters for every case.
        EXPECT_EQ(similar->GetTextParameterNames(), (std::vector<TXString>{"Type", "CustomType"}));
        const std::vector<TXString> compared = similar->GetCompareParameterNames();
        EXPECT_EQ(std::find(compared.begin(), compared.end(), TXString("Name")) != compared.end(), c.name);
    }
}

TEST_F(ElectricalDevicesTest, ASinkOfNoDeviceTypeRecalculatesNothing) {
    ASSERT_TRUE(engine.Parametrics().EnsureDefinition(doc(), "NK_ElectricalFixture"));
    const RVHandle device = handle(StandIn::CreateParametricObject(doc(), "NK_ElectricalFixture", doc().ActiveLayer()));
    const std::string before = doc().Dump();
    // One sink for a device type that has a tool name but no placeable object, and one for 99, a
    // value outside the enumeration. Both are built with no object.
    DeviceEventSink<ElectricalDeviceType::kCircuitBreaker> none(nullptr);
    DeviceEventSink<static_cast<ElectricalDeviceType>(99)> outside(nullptr);
    // The circuit breaker still names its tool; nothing places such an object.
    EXPECT_EQ(none.GetToolUniversalName(), TXString("tz_CircuitBreaker Tool"));
    EXPECT_TRUE(outside.GetToolUniversalName().IsEmpty());
    for (ElectricalDevice_EventSink* sink : std::vector<ElectricalDevice_EventSink*>{&none, &outside}) {
        // The object is handed to the sink directly, and the recalculation runs inside a host
        // call.
        sink->SetCurrentObject(device);
        const StandIn::HostCall call(engine.Parametrics());
        EXPECT_EQ(sink->OnRecalculate(), 0);
    }
    // The dump is compared byte for byte, so any write by either sink would fail here.
    EXPECT_EQ(doc().Dump(), before);
}

TEST_F(ElectricalDevicesTest, DevicesDeclareTheirPropertiesAndWhichParametersAStyleSets) {
    GiveSymbol("NK_SwitchBoard");
    const RVHandle board = Place("tz_SwitchBoard Tool", {0, 0, 0});
    ASSERT_NE(board, nullptr);
    const ObjectId id = engine.Resolve(board);
    const StandIn::ParametricType* type = engine.Parametrics().TypeOf(id);
    ASSERT_NE(type, nullptr);
    // Flags and bytes of the extended properties must hold exactly these values, and flag 50 must
    // not be declared at all.
    EXPECT_TRUE(type->extendedFlags.at(49));
    EXPECT_TRUE(type->extendedFlags.at(9));
    EXPECT_FALSE(type->extendedFlags.contains(50));
    EXPECT_EQ(type->extendedBytes.at(81), 2);
    EXPECT_EQ(type->extendedBytes.at(3), 1);
    int32_t answer = 7;
    // The special edit returns 0 and leaves its in-out argument untouched.
    EXPECT_EQ(engine.Parametrics().SpecialEdit(id, answer), 0);
    EXPECT_EQ(answer, 7);
    EXPECT_EQ(engine.Parametrics().StyleEvent(id, RVStyleMessage::kInitParameters), 8);
    EXPECT_EQ(engine.Parametrics().StyleEvent(id, RVStyleMessage::kEdit), -10);
    EXPECT_EQ(engine.Parametrics().StyleEvent(id, RVStyleMessage::kUpdateObject), 8);
    // Style modes per parameter as declared: Symbol 1, PanelID 2, Rotation 0.
    EXPECT_EQ(gSDK->GetParameterStyleMode(board, "Symbol"), 1);
    EXPECT_EQ(gSDK->GetParameterStyleMode(board, "PanelID"), 2);
    EXPECT_EQ(gSDK->GetParameterStyleMode(board, "Rotation"), 0);
}

TEST_F(ElectricalDevicesTest, APlacedDeviceKeepsItsValuesThroughSaveAndReopenAndRecalculatesAgain) {
    GiveSymbol("NK_FireAlarmDevice");
    const RVHandle placed = Place("tz_FireAlarmDevice Tool", {500, 0, 0});
    ASSERT_NE(placed, nullptr);
    EXPECT_TRUE(RVParametricObj(placed).Set(SharedParam::kName, "Detector 1"));
    // The object id is kept across save and reopen so that a handle can be resolved in the
    // reopened document.
    const ObjectId id = engine.Resolve(placed);
    ASSERT_TRUE(SaveAndReopen(engine));
    const RVHandle reopened = handle(id);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(RVParametricObj(reopened).Get(SharedParam::kName), TXString("Detector 1"));
    // The fire alarm device's stored layout survives: Y stays at index 19.
    EXPECT_EQ(RVParametricObj(reopened).GetParamIndex(SharedParam::kControlPoint01Y), 19);
    {
        const StandIn::HostCall call(engine.Parametrics());
        // Recalculating the reopened device loads its single connector again.
        gSDK->ResetObject(reopened);
    }
    EXPECT_EQ(RVDeviceObj(reopened).Connectors().size(), 1u);
}

// Panels with one electrical connector each, as placed and recalculated
// once.
class PanelRecalculationTest : public ElectricalDevicesTest {
protected:
    // Symbols go to three panel types and the lighting fixture before the electrical family types
    // are loaded.
    PanelRecalculationTest() {
        for (const char* name : {"NK_BranchPanel", "NK_SwitchBoard", "NK_DataPanel", "NK_LightingFixture"})
            GiveSymbol(name);
        LoadFamilyTypes(Discipline::kElectrical);
    }
    // The device's first connector; at() throws when the device has none.
    RVParametricObj ConnectorOf(RVHandle device) { return RVParametricObj(RVDeviceObj(device).Connectors().at(0)); }
    RVHandle Supplied(const char* tool, double x) {
        const RVHandle panel = Place(tool, {x, 0, 0});
        if (!panel) return nullptr;
        // A primary connector with family "0" makes the panel supplied. Null is returned when
        // placement failed.
        EXPECT_TRUE(ConnectorOf(panel).Set(ConnectorParam::kPrimary, true));
        EXPECT_TRUE(ConnectorOf(panel).Set(ConnectorParam::kFamily, "0"));
        return panel;
    }
    // A power circuit of family type 0 on the given panel, stored with AddSystem; -1 passes no
    // panel.
    MEPSystemRecord Circuit(const char* name, int32_t panelID) {
        MEPSystemRecord circuit;
        circuit.Name = name;
        circuit.Family = 0;
        circuit.FamilyType = 0;
        circuit.PanelId = panelID;
        AddSystem(Discipline::kElectrical, circuit);
        return circuit;
    }
    void Recalculate(RVHandle object) {
        const StandIn::HostCall call(engine.Parametrics());
        gSDK->ResetObject(object);
    }
};

TEST_F(PanelRecalculationTest, RecalculatingAPowerPanelBringsEveryPanelsLoadsUpToDateButADataPanelDoesNot) {
    const RVHandle main = Supplied("tz_SwitchBoard Tool", 0);
    const RVHandle sub = Supplied("tz_BranchPanel Tool", 1000);
    const RVHandle data = Supplied("tz_DataPanel Tool", 2000);
    const RVHandle light = Place("tz_LightingFixture Tool", {3000, 0, 0});
    ASSERT_TRUE(main && sub && data && light);
    // Sub becomes equipment on main's circuit, and the light, with 500 on phase 2, joins sub's
    // circuit.
    ASSERT_TRUE(AssignEquipmentToSystem(sub, Discipline::kElectrical, Circuit("Main 1", RVPanelObj(main).GetPanelID()),
                                        RVFC::RVUI::ChooseConnectorsInDialog));
    EXPECT_TRUE(ConnectorOf(light).Set(ConnectorParam::kApparentLoadPhase2, 500));
    ASSERT_TRUE(AssignEquipmentToSystem(light, Discipline::kElectrical, Circuit("Sub 1", RVPanelObj(sub).GetPanelID()),
                                        RVFC::RVUI::ChooseConnectorsInDialog));

    // Recalculating the data panel must leave the power chain untouched, so main stays at 0.
    Recalculate(data);
    EXPECT_DOUBLE_EQ(ConnectorOf(main).Get(ConnectorParam::kApparentLoadPhase2), 0);
    // Main's recalculation carries the light's 500 up through sub to main.
    Recalculate(main);
    EXPECT_DOUBLE_EQ(ConnectorOf(sub).Get(ConnectorParam::kApparentLoadPhase2), 500);
    EXPECT_DOUBLE_EQ(ConnectorOf(main).Get(ConnectorParam::kApparentLoadPhase2), 500);
}

TEST_F(PanelRecalculationTest, ANewPanelIsNumberedByItsFirstRecalculation) {
    const RVHandle first = Place("tz_BranchPanel Tool", {0, 0, 0});
    const RVHandle second = Place("tz_DataPanel Tool", {1000, 0, 0});
    ASSERT_TRUE(first && second);
    // Numbers count across panel families: the branch panel gets 1 and the data panel 2.
    EXPECT_EQ(RVParametricObj(first).Get(PanelParam::kPanelID), 1);
    EXPECT_EQ(RVParametricObj(second).Get(PanelParam::kPanelID), 2);
}

TEST_F(ElectricalDevicesTest, AResetTakesASecondSymbolsPointHomeOnlyWithoutASecondSymbolAndDropsAMissingLevel) {
    GiveSymbol("NK_LightingFixture");
    const RVHandle plain = Place("tz_LightingFixture Tool", {0, 0, 0});
    const RVHandle second = Place("tz_LightingFixture Tool", {1000, 0, 0});
    ASSERT_TRUE(plain && second);
    // Only the second device names an existing symbol as its secondary symbol.
    EXPECT_TRUE(RVParametricObj(second).Set(SharedParam::kSecondarySymbol, "Outlet"));
    for (RVHandle device : {plain, second}) {
        EXPECT_TRUE(RVParametricObj(device).Set(SharedParam::kControlPoint01X, 50));
        EXPECT_TRUE(RVParametricObj(device).Set(SharedParam::kControlPoint01Y, 20));
    }
    // A level that the test name calls missing; the reset sets it back to "-1".
    EXPECT_TRUE(RVParametricObj(plain).Set(SharedParam::kReferenceLevel, "3"));
    {
        const StandIn::HostCall call(engine.Parametrics());
        gSDK->ResetObject(plain);
        gSDK->ResetObject(second);
    }
    // Without a secondary symbol, the point at (50, 20) goes back to (0, 0); with one, it stays.
    EXPECT_DOUBLE_EQ(RVParametricObj(plain).Get(SharedParam::kControlPoint01X), 0);
    EXPECT_DOUBLE_EQ(RVParametricObj(plain).Get(SharedParam::kControlPoint01Y), 0);
    EXPECT_EQ(RVParametricObj(plain).Get(SharedParam::kReferenceLevel), TXString("-1"));
    EXPECT_DOUBLE_EQ(RVParametricObj(second).Get(SharedParam::kControlPoint01X), 50);
    EXPECT_DOUBLE_EQ(RVParametricObj(second).Get(SharedParam::kControlPoint01Y), 20);
    // The second symbol's point is a handle only while there is a second symbol.
    EXPECT_FALSE(gSDK->GetParametricOption(plain, RVParametricOption::kShowControlPoint1));
    EXPECT_TRUE(gSDK->GetParametricOption(second, RVParametricOption::kShowControlPoint1));

    // A point nearer home than 0.1 stays where it is.
    EXPECT_TRUE(RVParametricObj(plain).Set(SharedParam::kControlPoint01X, 0.05));
    EXPECT_TRUE(RVParametricObj(plain).Set(SharedParam::kControlPoint01Y, 0.05));
    EXPECT_TRUE(RVParametricObj(second).Set(SharedParam::kSecondarySymbol, "Missing"));
    {
        const StandIn::HostCall call(engine.Parametrics());
        gSDK->ResetObject(plain);
        gSDK->ResetObject(second);
    }
    EXPECT_DOUBLE_EQ(RVParametricObj(plain).Get(SharedParam::kControlPoint01X), 0.05);
    EXPECT_DOUBLE_EQ(RVParametricObj(plain).Get(SharedParam::kControlPoint01Y), 0.05);
    // A name that names no symbol is no second symbol.
    EXPECT_DOUBLE_EQ(RVParametricObj(second).Get(SharedParam::kControlPoint01X), 0);
    EXPECT_FALSE(gSDK->GetParametricOption(second, RVParametricOption::kShowControlPoint1));
}

TEST_F(PanelRecalculationTest, ADeviceOnACircuitThatIsDrawnMakesItsCircuitObjectWithinTheStepThatChangedIt) {
    ElectricalFamilyTypeSettings settings;
    ReadElectricalFamilyTypeSettings(0, settings);
    // Circuits of family type 0 are to be drawn as circuit objects.
    settings.CreateCircuits = true;
    settings.Save();
    // The circuit object's own type, as a plain format.
    DefineCircuitType(doc());
    const RVHandle light = Place("tz_LightingFixture Tool", {0, 0, 0});
    ASSERT_NE(light, nullptr);
    // No panel; the assignment itself makes no circuit object, as the next assert checks.
    const MEPSystemRecord circuit = Circuit("Lights", -1);
    ASSERT_TRUE(AssignEquipmentToSystem(light, Discipline::kElectrical, circuit, RVFC::RVUI::ChooseConnectorsInDialog));
    ASSERT_TRUE(GetAllCircuitObjects().empty());
    const std::string before = doc().Dump();
    {
        const StandIn::HostCall call(engine.Parametrics());
        // Commit keeps the step when the scope closes, so the object made during the reset belongs
        // to it. RecordBeforeModify must precede the reset.
        UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "Lights");
        step.SetCommit(true);
        step.RecordBeforeModify(light);
        gSDK->ResetObject(light);
    }
    ASSERT_EQ(GetAllCircuitObjects().size(), 1u);
    // The single circuit object refers to the assigned circuit's id.
    EXPECT_EQ(RVCircuitObj(GetAllCircuitObjects().front()).GetSystemID(), circuit.Id);
    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_TRUE(GetAllCircuitObjects().empty());
    // Undoing that one step removes the circuit object and restores the document exactly.
    EXPECT_TRUE(doc().Dump() == before);
}

TEST_F(ElectricalDevicesTest, AHostWithoutExtendedPropertiesKeepsItsDefaultsAndGetsTheSameAnswer) {
    IRVUnknown* services = nullptr;
    // Keeps the extension services interface so it can be registered again at the end of the test.
    ASSERT_EQ(engine.Components().QueryInterface(HostExtensionServices::kID, &services), 0);
    engine.Components().RemoveHostInterface(HostExtensionServices::kID);
    DeviceEventSink<ElectricalDeviceType::kLightingFixture> sink(nullptr);
    {
        const StandIn::HostCall call(engine.Parametrics());
        // Without the interface, initialising the extended properties answers -12.
        EXPECT_EQ(sink.OnInitExtendedProperties(1), -12);
    }
    // Restores the interface for later tests; the EXPECT above does not abort, so this line always
    // runs.
    engine.Components().AddHostInterface(HostExtensionServices::kID, services);
}

namespace {

// Devices and panels declare what equipment declares, but for the kind of
// object they are taken for (3, 4, 7) and property 9 in the place of 50.
TEST_F(ElectricalDevicesTest, DevicesDeclareTheEquipmentsPropertiesWithTheirOwnDifferences) {
    // The expected maps start from mechanical equipment's declarations.
    const StandIn::ParametricType* equipment = engine.Parametrics().FindType("NK_MechanicalEquipment");
    ASSERT_NE(equipment, nullptr);
    std::map<int32_t, bool> flags = equipment->extendedFlags;
    std::map<int32_t, uint8_t> bytes = equipment->extendedBytes;
    // Drops 50 and sets 4, 7, 9 and byte 3 as the comment above describes; each listed type must
    // then match both maps exactly.
    flags.erase(50);
    flags[4] = true;
    flags[7] = false;
    flags[9] = true;
    bytes[3] = 1;
    for (const char* name :
         {"NK_LightingFixture", "NK_ElectricalSwitch", "NK_ElectricalDevice", "NK_BranchPanel", "NK_DataPanel"}) {
        SCOPED_TRACE(name);
        const StandIn::ParametricType* device = engine.Parametrics().FindType(name);
        ASSERT_NE(device, nullptr);
        EXPECT_EQ(device->extendedFlags, flags);
        EXPECT_EQ(device->extendedBytes, bytes);
    }
}

}  // namespace
