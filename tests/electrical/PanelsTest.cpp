/*
 * Tests electrical panels and devices built in the fixture document. It covers how device types
 * are looked up, the parameter tables of branch panels, switchboards and data panels, panel
 * numbering, panel lists filtered by family and voltage, the order of a panel's circuits,
 * phase-load totals, the feed hierarchy, circuit limits and symbol counts. Each device gets one
 * connector object inside its profile group, and each panel is numbered through its own
 * AssignNumbers step. Circuits are stored as electrical system records, and devices join them
 * through the fixture's assignment call. Results are read back through free functions, panel
 * wrappers or the support interface acquired in the constructor.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "DocumentChecks.h"
#include "ElectricalFamilyTypes.h"
#include "ModuleFixture.h"
#include "RecordFormats.h"
#include "core/records/ElectricalDeviceTypes.h"
#include "core/records/SharedParams.h"
#include "dialogs/settings/CMEPSettingsDialog_ChooseConnector.h"
#include "model/connectors/ConnectorParams.h"
#include "model/electrical/PanelParams.h"
#include "model/electrical/RVPanelObj.h"
#include "model/equipment/EquipmentSystems.h"
#include "rvfc/RVCOMPtr.h"
#include "rvfc/RVParametricObj.h"
#include "rvfc/SDKLayer.h"
#include "settings/ElectricalTables.h"
#include "settings/FamilyTypes.h"
#include "settings/MEPSystems.h"
#include "systems/IElectricalSystemSupport.h"

using namespace Norvaskel;
using RerureVidez::Objects::IElectricalSystemSupport;
using RVFC::RVObjects::RVParametricObj;
using StandIn::ObjectId;

namespace {

// A shipped load classification that counts its loads in part.
constexpr int32_t kWeightedCategory = 5;

}  // namespace

// Panels and devices of the declared types, each with one electrical
// connector that may join circuits.
class PanelsTest : public ModuleFixture {
protected:
    // Every test builds on the panel, switchboard, data panel and connector definitions ensured
    // here, and on the electrical family types loaded last.
    PanelsTest() : support(IElectricalSystemSupport::kID) {
        StandIn::Document& d = doc();
        for (const char* name : {"NK_BranchPanel", "NK_SwitchBoard", "NK_DataPanel", "NK_ElectricalConnector"})
            engine.Parametrics().EnsureDefinition(d, name);
        // When no lighting-fixture definition can be ensured, a parametric format of that name is
        // defined instead, so Device can still create fixtures by that name.
        if (!engine.Parametrics().EnsureDefinition(d, "NK_LightingFixture"))
            StandIn::DefineParametricFormat(d, "NK_LightingFixture", "NK_LightingFixture");
        LoadFamilyTypes(Discipline::kElectrical);
    }

    // Makes a parametric object of the given name on the active layer and moves a rectangle placed
    // by x into it. It then creates a connector object inside a new empty group and makes that
    // group the device's profile group, which is where ConnectorOf later looks for connector 0.
    RVHandle Device(const char* name, double x = 0) {
        StandIn::Document& d = doc();
        const ObjectId device = StandIn::CreateParametricObject(d, name, d.ActiveLayer());
        d.Move(engine.Resolve(gSDK->CreateRectangle({100, x, 0, x + 100})), device);
        const RVHandle group = gSDK->CreateEmptyGroup();
        StandIn::CreateParametricObject(d, "NK_ElectricalConnector", engine.Resolve(group));
        gSDK->SetParametricProfileGroup(handle(device), group);
        return handle(device);
    }
    // Defaults to an unlimited panel with a maximum of one circuit. The three parameters are
    // written before AssignNumbers, so the numbering step sees the final limit values.
    RVHandle Panel(const char* name, const char* panelName, bool limit = false, int32_t most = 1) {
        const RVHandle panel = Device(name);
        RVParametricObj object(panel);
        EXPECT_TRUE(object.Set(PanelParam::kPanelName, panelName));
        EXPECT_TRUE(object.Set(PanelParam::kLimitCircuits, limit));
        EXPECT_TRUE(object.Set(PanelParam::kMaxCircuits, most));
        // Numbered as the step that makes a panel numbers it.
        EXPECT_TRUE(RVPanelObj(panel).AssignNumbers());
        return panel;
    }
    // Uses at(0), so a device without connectors throws std::out_of_range instead of reading past
    // the end.
    RVParametricObj ConnectorOf(RVHandle device) { return RVParametricObj(RVDeviceObj(device).Connectors().at(0)); }
    // The panel's primary power connector.
    void MakeSupply(RVHandle panel) {
        // Marking the connector primary with family "0", the same code Circuit gives power
        // circuits, is what lets UpdatePhaseLoads write totals onto it.
        EXPECT_TRUE(ConnectorOf(panel).Set(ConnectorParam::kPrimary, true));
        EXPECT_TRUE(ConnectorOf(panel).Set(ConnectorParam::kFamily, "0"));
    }

    // A panel ID and position of -1 leave the circuit on no panel. Family is derived from the
    // type: kDataType gives 1 and any other type gives 0. The returned copy is what tests later
    // pass to Join, Stored and the support calls.
    MEPSystemRecord Circuit(const char* name, int32_t panelID = -1, int32_t position = -1,
                            int32_t familyType = kPowerType) {
        MEPSystemRecord circuit;
        circuit.Name = name;
        circuit.Family = familyType == kDataType ? 1 : 0;
        circuit.FamilyType = familyType;
        circuit.PanelId = panelID;
        circuit.PanelPosition = position;
        AddSystem(Discipline::kElectrical, circuit);
        return circuit;
    }
    // The device's connector joins the circuit.
    void Join(RVHandle device, const MEPSystemRecord& circuit) {
        // ASSERT_TRUE returns only from Join on failure, so the calling test carries on unless it
        // checks for fatal failures.
        ASSERT_TRUE(
            AssignEquipmentToSystem(device, Discipline::kElectrical, circuit, RVFC::RVUI::ChooseConnectorsInDialog));
    }
    // Reads the stored panel number, which is -1 while the panel is unnumbered.
    static int32_t IdOf(RVHandle panel) { return RVParametricObj(panel).Get(PanelParam::kPanelID); }
    static std::vector<TXString> NamesOf(const std::vector<PanelInfo>& panels) {
        std::vector<TXString> names;
        for (const PanelInfo& panel : panels) names.push_back(panel.PanelName);
        return names;
    }
    static std::vector<TXString> NamesOf(const std::vector<MEPSystemRecord>& circuits) {
        std::vector<TXString> names;
        for (const MEPSystemRecord& circuit : circuits) names.push_back(circuit.Name);
        return names;
    }
    // Looks the circuit up again by its Id, so tests see what was stored rather than their local
    // copy; if the lookup fails, a default record comes back after a failed expectation.
    MEPSystemRecord Stored(const MEPSystemRecord& circuit) {
        MEPSystemRecord stored;
        EXPECT_TRUE(FindSystemById(Discipline::kElectrical, circuit.Id, stored));
        return stored;
    }

    // Interface for hierarchy, circuit and assignment queries, acquired by its ID when the fixture
    // is built.
    RVFC::RVCOMPtr<IElectricalSystemSupport> support;
};

// All three spellings of the junction box name resolve to the same type, while a null handle or a
// plain rectangle gives kNone. Codes 0, 18 and -1 have neither an object name nor a tool name.
TEST_F(PanelsTest, DeviceTypesAreFoundRegardlessOfCaseAndUnknownCodesHaveNoNames) {
    for (const char* name : {"NK_Junctionbox", "nk_junctionbox", "NK_JunctionBox"}) {
        StandIn::DefineParametricFormat(doc(), name, name);
        EXPECT_EQ(GetElectricalDeviceType(handle(StandIn::CreateParametricObject(doc(), name, doc().ActiveLayer()))),
                  ElectricalDeviceType::kJunctionBox)
            << name;
    }
    EXPECT_EQ(GetElectricalDeviceType(nullptr), ElectricalDeviceType::kNone);
    EXPECT_EQ(GetElectricalDeviceType(gSDK->CreateRectangle({10, 0, 0, 10})), ElectricalDeviceType::kNone);
    for (int32_t code : {0, 18, -1}) {
        EXPECT_TRUE(GetElectricalDeviceObjectName(static_cast<ElectricalDeviceType>(code)).IsEmpty()) << code;
        EXPECT_TRUE(GetElectricalDeviceToolName(static_cast<ElectricalDeviceType>(code)).IsEmpty()) << code;
    }
    EXPECT_EQ(GetElectricalDeviceObjectName(ElectricalDeviceType::kCircuitBreaker), TXString("NK_CircuitBreaker"));
    EXPECT_EQ(GetElectricalDeviceToolName(ElectricalDeviceType::kCircuitBreaker), TXString("tz_CircuitBreaker Tool"));
}

// A branch panel and a switchboard share all 26 parameters in the same order. A data panel has 25
// because it lacks DistributionSystem, so its shared parameters after that point sit one index
// lower, for example Length at 15 instead of 16.
TEST_F(PanelsTest, PanelTablesKeepTheStoredOrderAndDataPanelsHaveNoDistributionSystem) {
    const RVParametricObj branch(Panel("NK_BranchPanel", "A"));
    const RVParametricObj board(Panel("NK_SwitchBoard", "B"));
    const RVParametricObj data(Panel("NK_DataPanel", "C"));
    EXPECT_EQ(branch.GetParamCount(), 26);
    EXPECT_EQ(data.GetParamCount(), 25);
    for (int32_t i = 0; i < 26; ++i) EXPECT_EQ(branch.GetParamName(i), board.GetParamName(i)) << i;
    EXPECT_EQ(branch.GetParamIndex(SharedParam::kLength), 16);
    EXPECT_EQ(data.GetParamIndex(SharedParam::kLength), 15);
    EXPECT_FALSE(data.Has(PanelParam::kDistributionSystem));
    EXPECT_EQ(branch.GetParamIndex(SharedParam::kControlPoint01X), 22);
    EXPECT_EQ(branch.GetParamIndex(SharedParam::kControlPoint01Y), 23);
    EXPECT_EQ(data.GetParamIndex(SharedParam::kControlPoint01Y), data.GetParamIndex(SharedParam::kControlPoint01X) + 1);
    EXPECT_EQ(branch.GetParamIndex(SharedParam::kName), -1);  // a panel's name is PanelName
    for (const char* name :
         {"PanelID", "LimitCircuits", "MaxCircuits", "PanelName", "DistributionSystem", "Symbol_VAlign"})
        EXPECT_FALSE(branch.GetParamDisplayName(branch.GetParamRecord().GetFieldIndex(name)).IsEmpty()) << name;
    // The panel's name parameter is shown under the generic localized Name label.
    EXPECT_EQ(branch.GetParamDisplayName(branch.GetParamIndex(PanelParam::kPanelName)),
              TXString::LoadLocalized("Global", "param_Name"));
    // A panel that was never numbered keeps its defaults: type "5", ID -1, a maximum of 1 and
    // distribution system "-1".
    const RVParametricObj fresh(Device("NK_BranchPanel"));
    EXPECT_EQ(fresh.Get(SharedParam::kType), TXString("5"));
    EXPECT_EQ(fresh.Get(PanelParam::kPanelID), -1);
    EXPECT_EQ(fresh.Get(PanelParam::kMaxCircuits), 1);
    EXPECT_EQ(fresh.Get(PanelParam::kDistributionSystem), TXString("-1"));
}

// Reading unnumbered panels and even updating their phase loads must leave the document dump
// byte-for-byte unchanged.
TEST_F(PanelsTest, ReadingUnnumberedPanelsWritesNothingAndAnswersNone) {
    const RVHandle branch = Device("NK_BranchPanel");
    const RVHandle data = Device("NK_DataPanel");
    // A stored maximum of 0 is still reported as 1 by GetPanelInfo.
    EXPECT_TRUE(RVParametricObj(branch).Set(PanelParam::kMaxCircuits, 0));
    Circuit("On no panel");
    const std::string before = doc().Dump();
    EXPECT_EQ(RVPanelObj(branch).GetPanelID(), -1);
    EXPECT_EQ(RVPanelObj(branch).GetPanelInfo().MaxCircuits, 1);
    for (const PanelInfo& panel : GetPanels(-1)) EXPECT_EQ(panel.PanelID, -1);
    // A default record matches both unnumbered panels.
    EXPECT_EQ(GetPanelsForSystem(MEPSystemRecord()).size(), 2u);
    EXPECT_EQ(FindPanelInfo(-1).Object, nullptr);
    // An unnumbered panel does not feed the circuits on no panel.
    std::vector<PanelInfo> order;
    std::vector<RVHandle> fed;
    // A family of -1 selects every family, as it does for GetPanels.
    const int32_t all = -1;
    EXPECT_EQ(support->BuildPanelHierarchy(order, fed, all), 0);
    EXPECT_TRUE(fed.empty());
    EXPECT_TRUE(RVPanelObj(branch).UpdatePhaseLoads());
    EXPECT_EQ(DocumentDifference(before, doc().Dump()), "");
    EXPECT_EQ(RVParametricObj(data).Get(PanelParam::kPanelID), -1);
}

TEST_F(PanelsTest, PanelsAreNumberedAcrossKindsFromTheHighestNumberWhenTheirStepAsks) {
    const RVHandle branch = Device("NK_BranchPanel");
    const RVHandle data = Device("NK_DataPanel");
    const RVHandle board = Device("NK_SwitchBoard");
    // Numbers are shared across panel kinds: the branch panel takes 1 and the data panel then
    // takes 2. Renumbering an already numbered panel keeps its number.
    EXPECT_TRUE(RVPanelObj(branch).AssignNumbers());
    EXPECT_EQ(IdOf(branch), 1);
    EXPECT_TRUE(RVDataPanelObj(data).AssignNumbers());
    EXPECT_EQ(IdOf(data), 2);
    EXPECT_TRUE(RVPanelObj(branch).AssignNumbers());
    EXPECT_EQ(RVPanelObj(branch).GetPanelID(), 1);  // kept

    // Numbering goes on from the highest and fills no gap.
    EXPECT_TRUE(RVParametricObj(data).Set(PanelParam::kPanelID, 7));
    EXPECT_TRUE(RVSwitchBoardObj(board).AssignNumbers());
    EXPECT_EQ(IdOf(board), 8);
    EXPECT_TRUE(ClearPanelID(RVPanelObj(branch)));
    EXPECT_EQ(IdOf(branch), -1);
    EXPECT_TRUE(RVPanelObj(branch).AssignNumbers());
    EXPECT_EQ(IdOf(branch), 9);

    // The branch-panel wrapper reports code 12, while the generic panel wrapper reports 11 for the
    // same object.
    EXPECT_EQ(ToCode(RVBranchPanelObj(branch).GetDeviceType()), 12);
    EXPECT_EQ(ToCode(RVPanelObj(branch).GetDeviceType()), 11);
    EXPECT_EQ(RVPanelObj(branch).GetDiscipline(), Discipline::kElectrical);
}

TEST_F(PanelsTest, ALimitBelowOneIsReadAsOneAndWrittenAsOneWhenNumbered) {
    // Both 0 and -5 are read as 1 and stored as 1 once the panel is numbered, even with the limit
    // switched on.
    for (int32_t limit : {0, -5}) {
        const RVHandle panel = Panel("NK_BranchPanel", "A", true, limit);
        EXPECT_EQ(RVPanelObj(panel).GetPanelInfo().MaxCircuits, 1) << limit;
        EXPECT_EQ(RVParametricObj(panel).Get(PanelParam::kMaxCircuits), 1) << limit;
    }
}

TEST_F(PanelsTest, PanelListsFilterByFamilyAndACircuitsVoltage) {
    Panel("NK_BranchPanel", "A");
    Panel("NK_DataPanel", "D");
    Panel("NK_SwitchBoard", "B");
    // Panels come back in creation order: A, D, B. D is the data panel with code 14 and B the
    // switchboard with code 13.
    const std::vector<PanelInfo> all = GetPanels(-1);
    EXPECT_EQ(NamesOf(all), (std::vector<TXString>{"A", "D", "B"}));
    EXPECT_EQ(ToCode(all[1].PanelType), 14);
    EXPECT_EQ(ToCode(all[2].PanelType), 13);
    EXPECT_EQ(NamesOf(GetPanels(0)), (std::vector<TXString>{"A", "B"}));
    // Both family 1 and family 7 select only the data panel, while family 0 selects the two power
    // panels.
    for (int32_t family : {1, 7}) EXPECT_EQ(NamesOf(GetPanels(family)), (std::vector<TXString>{"D"})) << family;

    MEPSystemRecord data;
    data.Family = 1;
    EXPECT_EQ(NamesOf(GetPanelsForSystem(data)), (std::vector<TXString>{"D"}));
    std::vector<VoltageDefinition> toGround, toLine;
    GetDistributionVoltages(toGround, toLine);
    ASSERT_FALSE(toGround.empty());
    MEPSystemRecord power;
    power.Family = 0;
    power.NumberOfPoles = 1;
    // A one-pole power circuit at the first line-to-ground voltage matches both power panels,
    // whose distribution system is still unset; voltage ID 999 matches none.
    power.VoltageId = toGround.front().Index;
    EXPECT_EQ(NamesOf(GetPanelsForSystem(power)), (std::vector<TXString>{"A", "B"}));
    power.VoltageId = 999;
    EXPECT_TRUE(GetPanelsForSystem(power).empty());

    // B was numbered third, so ID 3 finds it; an unknown ID 42 gives invalid info with ID -1.
    EXPECT_EQ(FindPanelInfo(3).PanelName, TXString("B"));
    EXPECT_EQ(FindPanelInfo(42).PanelID, -1);
    EXPECT_FALSE(FindPanelInfo(42).IsValid());
}

TEST_F(PanelsTest, APanelsCircuitsComeByPositionThenNumberThenStoredOrder) {
    const int32_t id = RVPanelObj(Panel("NK_BranchPanel", "A")).GetPanelID();
    Circuit("Second", id, 2);
    Circuit("First", id, 1);
    Circuit("Elsewhere", id + 1, 1);
    Circuit("Also second", id, 2);
    // Position 1 sorts before position 2, and the two circuits at position 2 keep the order in
    // which they were stored. The circuit on panel id+1 is left out.
    EXPECT_EQ(NamesOf(GetCircuitsOfPanel(id)), (std::vector<TXString>{"First", "Second", "Also second"}));
    std::vector<MEPSystemRecord> circuits;
    support->GetPanelCircuits(circuits, id);
    EXPECT_EQ(circuits.size(), 3u);
}

TEST_F(PanelsTest, PhaseLoadsSumPowerCircuitsByDemandFactorOntoTheSupplyConnector) {
    const RVHandle panel = Panel("NK_BranchPanel", "A");
    MakeSupply(panel);
    const int32_t id = RVPanelObj(panel).GetPanelID();
    const MEPSystemRecord power = Circuit("Power", id, 1);
    const MEPSystemRecord data = Circuit("Data", id, 2, kDataType);
    const RVHandle weighted = Device("NK_LightingFixture", 200);
    const RVHandle plain = Device("NK_LightingFixture", 400);
    const RVHandle network = Device("NK_LightingFixture", 600);
    // Each fixture carries 1000 on phase 1, but only the weighted one is put in a classification
    // with a demand factor.
    for (RVHandle device : {weighted, plain, network})
        EXPECT_TRUE(ConnectorOf(device).Set(ConnectorParam::kApparentLoadPhase1, 1000));
    EXPECT_TRUE(
        ConnectorOf(weighted).Set(ConnectorParam::kLoadCategoryHidden, TXString::FromInteger(kWeightedCategory)));
    const double factor = FindLoadClassification(kWeightedCategory, {}).GetDemandFactor(LoadDemandFactors()).Factor;
    // A factor below 100 keeps the weighted and unweighted totals apart. With a factor of 80, for
    // example, phase 1 becomes 1000*80/100 + 1000 = 1800 and phase 3 becomes 50*80/100 = 40.
    ASSERT_LT(factor, 100.0);
    EXPECT_TRUE(ConnectorOf(weighted).Set(ConnectorParam::kApparentLoadPhase3, 50));
    Join(weighted, power);
    Join(plain, power);
    Join(network, data);

    RVPanelObj wrapper(panel);
    EXPECT_TRUE(wrapper.UpdatePhaseLoads());
    // The data circuit carries no load; an unclassified load counts whole.
    EXPECT_DOUBLE_EQ(wrapper.GetPhaseTotal(0), 1000 * factor / 100 + 1000);
    EXPECT_DOUBLE_EQ(wrapper.GetPhaseTotal(2), 50 * factor / 100);
    EXPECT_DOUBLE_EQ(ConnectorOf(panel).Get(ConnectorParam::kApparentLoadPhase1), 1000 * factor / 100 + 1000);
    EXPECT_DOUBLE_EQ(ConnectorOf(panel).Get(ConnectorParam::kApparentLoadPhase3), 50 * factor / 100);

    // Without a primary power connector the totals stay with the wrapper.
    const RVHandle bare = Panel("NK_BranchPanel", "B");
    EXPECT_TRUE(RVPanelObj(bare).UpdatePhaseLoads());
    EXPECT_DOUBLE_EQ(ConnectorOf(bare).Get(ConnectorParam::kApparentLoadPhase1), 0);
}

TEST_F(PanelsTest, SubPanelsComeBeforeTheirFeederAndAFeedLoopIsReported) {
    const RVHandle a = Panel("NK_BranchPanel", "A");
    const RVHandle b = Panel("NK_BranchPanel", "B");
    const RVHandle c = Panel("NK_SwitchBoard", "C");
    const RVHandle d = Panel("NK_DataPanel", "D");
    // Chain of feeds: circuit A1 on A feeds B, B1 on B feeds C, and C1 on C feeds D.
    Join(b, Circuit("A1", RVPanelObj(a).GetPanelID()));
    Join(c, Circuit("B1", RVPanelObj(b).GetPanelID()));
    Join(d, Circuit("C1", RVPanelObj(c).GetPanelID()));  // a data panel on a power circuit

    std::vector<PanelInfo> order;
    std::vector<RVHandle> fed;
    const int32_t power = 0;
    const size_t alerts = engine.Alerts().Entries().size();
    EXPECT_EQ(support->BuildPanelHierarchy(order, fed, power), 0);
    // With the power filter, the data panel is dropped and fed panels come before their feeder,
    // giving C, B, A. The fed list holds B and C, each once.
    EXPECT_EQ(NamesOf(order), (std::vector<TXString>{"C", "B", "A"}));
    EXPECT_EQ(fed, (std::vector<RVHandle>{b, c}));
    EXPECT_EQ(order[2].FedPanels, (std::vector<RVHandle>{b}));
    EXPECT_EQ(order[1].FedPanels, (std::vector<RVHandle>{c}));

    // With every family the data panel hangs under C.
    order.clear();
    fed.clear();
    const int32_t every = -1;
    EXPECT_EQ(support->BuildPanelHierarchy(order, fed, every), 0);
    EXPECT_EQ(NamesOf(order), (std::vector<TXString>{"D", "C", "B", "A"}));
    EXPECT_EQ(engine.Alerts().Entries().size(), alerts);

    // A feeds B and B feeds A: nothing to start from.
    Join(a, Circuit("B2", RVPanelObj(b).GetPanelID()));
    order.clear();
    fed.clear();
    EXPECT_EQ(support->BuildPanelHierarchy(order, fed, power), 0);
    EXPECT_TRUE(order.empty());
    ASSERT_EQ(engine.Alerts().Entries().size(), alerts + 1);
    EXPECT_EQ(engine.Alerts().Entries().back().message,
              TXString::LoadLocalized("MEPSystem", "Alert_CircularReference_Title"));

    const int32_t data = 1;
    order.clear();
    EXPECT_EQ(support->BuildPanelHierarchy(order, fed, data), 0);
}

TEST_F(PanelsTest, PanelsFeedingEachOtherBesideARootAreLeftOutWithTheAlert) {
    // A has no feeds, while B and C feed each other, so only A is ordered and the loop between B
    // and C raises one alert.
    Panel("NK_BranchPanel", "A");
    const RVHandle b = Panel("NK_BranchPanel", "B");
    const RVHandle c = Panel("NK_BranchPanel", "C");
    Join(b, Circuit("C1", RVPanelObj(c).GetPanelID()));
    Join(c, Circuit("B1", RVPanelObj(b).GetPanelID()));
    std::vector<PanelInfo> order;
    std::vector<RVHandle> fed;
    const int32_t power = 0;
    const size_t alerts = engine.Alerts().Entries().size();
    EXPECT_EQ(support->BuildPanelHierarchy(order, fed, power), 0);
    EXPECT_EQ(NamesOf(order), (std::vector<TXString>{"A"}));
    EXPECT_EQ(engine.Alerts().Entries().size(), alerts + 1);
}

TEST_F(PanelsTest, APowerPanelTakesOnlyVoltagesOfItsOwnDistributionSystem) {
    const std::vector<DistributionSystem> systems = LoadDistributionSystems();
    ASSERT_GE(systems.size(), 2u);
    // Two distribution systems whose line-to-ground voltages differ.
    const DistributionSystem& first = systems.front();
    // Picks a second system whose line-to-ground voltage is set and differs from the first one's,
    // so the two panels can be told apart by voltage.
    const auto other = std::find_if(systems.begin(), systems.end(),
                                    [&](const DistributionSystem& d) { return d.LToG != -1 && d.LToG != first.LToG; });
    ASSERT_NE(first.LToG, -1);
    ASSERT_NE(other, systems.end());
    const RVHandle own = Panel("NK_BranchPanel", "Own");
    const RVHandle foreign = Panel("NK_SwitchBoard", "Foreign");
    Panel("NK_BranchPanel", "Unset");
    EXPECT_TRUE(RVParametricObj(own).Set(PanelParam::kDistributionSystem, TXString::FromInteger(first.Index)));
    EXPECT_TRUE(RVParametricObj(foreign).Set(PanelParam::kDistributionSystem, TXString::FromInteger(other->Index)));

    MEPSystemRecord power;
    power.Family = 0;
    power.NumberOfPoles = 1;
    power.VoltageId = first.LToG;
    // Own's system carries the circuit's voltage and Unset accepts any voltage, while Foreign is
    // excluded.
    EXPECT_EQ(NamesOf(GetPanelsForSystem(power)), (std::vector<TXString>{"Own", "Unset"}));
    // The three-pole line-to-line check runs only when the first system defines that voltage and
    // the other system's differs.
    if (first.LToL != -1 && first.LToL != other->LToL) {
        power.NumberOfPoles = 3;
        power.VoltageId = first.LToL;
        EXPECT_EQ(NamesOf(GetPanelsForSystem(power)), (std::vector<TXString>{"Own", "Unset"}));
    }
}

TEST_F(PanelsTest, UnconnectedPanelsComeLastFirst) {
    std::vector<PanelInfo> order;
    std::vector<RVHandle> fed;
    const int32_t power = 0;
    // With no panels at all, the call returns 2. Once two panels exist it returns 0 and orders
    // them last-created first.
    EXPECT_EQ(support->BuildPanelHierarchy(order, fed, power), 2);
    Panel("NK_BranchPanel", "P1");
    Panel("NK_BranchPanel", "P2");
    EXPECT_EQ(support->BuildPanelHierarchy(order, fed, power), 0);
    EXPECT_EQ(NamesOf(order), (std::vector<TXString>{"P2", "P1"}));
    EXPECT_TRUE(fed.empty());
}

TEST_F(PanelsTest, AllPanelLoadsClimbFromSubPanelsToTheirFeeder) {
    const RVHandle main = Panel("NK_BranchPanel", "Main");
    const RVHandle sub = Panel("NK_BranchPanel", "Sub");
    for (RVHandle panel : {main, sub}) MakeSupply(panel);
    Join(sub, Circuit("Main 1", RVPanelObj(main).GetPanelID()));
    const RVHandle light = Device("NK_LightingFixture", 200);
    // The light's 500 on phase 2 sits on Sub's circuit, and Sub is itself fed from a circuit on
    // Main.
    EXPECT_TRUE(ConnectorOf(light).Set(ConnectorParam::kApparentLoadPhase2, 500));
    Join(light, Circuit("Sub 1", RVPanelObj(sub).GetPanelID()));

    // Every panel written is recorded: undone, both loads are back.
    EXPECT_TRUE(UndoneByItsStep(engine, [&] {
        UpdateAllPanelLoads();
        EXPECT_DOUBLE_EQ(ConnectorOf(sub).Get(ConnectorParam::kApparentLoadPhase2), 500);
        EXPECT_DOUBLE_EQ(ConnectorOf(main).Get(ConnectorParam::kApparentLoadPhase2), 500);
    }));
    EXPECT_DOUBLE_EQ(ConnectorOf(main).Get(ConnectorParam::kApparentLoadPhase2), 0);
}

TEST_F(PanelsTest, AFullPanelRefusesAnotherCircuitWithTheAlertAndStoresNothing) {
    // Limit of 3. Circuits 1 and 2 already sit on the panel, so 3 fills the last place and 4 is
    // refused with return code 1, staying at -1.
    const RVHandle panel = Panel("NK_BranchPanel", "A", true, 3);
    const int32_t id = RVPanelObj(panel).GetPanelID();
    Circuit("1", id);
    const MEPSystemRecord second = Circuit("2", id);
    MEPSystemRecord third = Circuit("3");
    MEPSystemRecord fourth = Circuit("4");
    const size_t alerts = engine.Alerts().Entries().size();

    EXPECT_EQ(support->AssignCircuitToPanel(third, id), 0);
    EXPECT_EQ(Stored(third).PanelId, id);
    EXPECT_EQ(support->AssignCircuitToPanel(fourth, id), 1);
    EXPECT_EQ(Stored(fourth).PanelId, -1);
    ASSERT_EQ(engine.Alerts().Entries().size(), alerts + 1);
    EXPECT_EQ(engine.Alerts().Entries().back().message,
              TXString::LoadLocalized("MEPSettings", "Alert_PanelFull_Title"));

    // A circuit already on the full panel stays there without complaint, and
    // any circuit can be taken off.
    EXPECT_EQ(support->AssignCircuitToPanel(second, id), 0);
    EXPECT_EQ(support->AssignCircuitToPanel(second, -1), 0);
    EXPECT_EQ(Stored(second).PanelId, -1);
    EXPECT_EQ(engine.Alerts().Entries().size(), alerts + 1);
}

TEST_F(PanelsTest, AssigningKeepsTheStoredCircuitAndRefusesInvalidOnes) {
    const int32_t id = RVPanelObj(Panel("NK_BranchPanel", "A")).GetPanelID();
    MEPSystemRecord circuit = Circuit("Lights");
    // The stored record is renamed while the local copy keeps "Lights".
    MEPSystemRecord renamed = circuit;
    renamed.Name = "Lights north";
    UpdateSystem(Discipline::kElectrical, renamed);
    // An older copy moves the circuit but does not take its name back.
    EXPECT_EQ(support->AssignCircuitToPanel(circuit, id), 0);
    EXPECT_EQ(Stored(circuit).Name, TXString("Lights north"));
    EXPECT_EQ(Stored(circuit).PanelId, id);

    // Both a default record and a record with an Id that was never stored are refused with code
    // 15.
    EXPECT_EQ(support->AssignCircuitToPanel(MEPSystemRecord(), id), 15);
    MEPSystemRecord unstored = circuit;
    unstored.Id = 77;
    EXPECT_EQ(support->AssignCircuitToPanel(unstored, id), 15);
}

TEST_F(PanelsTest, SymbolsOfACircuitAreCountedRegardlessOfCaseAndSorted) {
    const MEPSystemRecord circuit = Circuit("Lights");
    // Socket appears four times in two cases, along with b and A.
    for (const char* symbol : {"Socket", "b", "socket", "A", "Socket", "Socket"}) {
        const RVHandle device = Device("NK_BranchPanel");
        ASSERT_TRUE(RVParametricObj(device).Set(SharedParam::kSymbol, symbol));
        Join(device, circuit);
    }
    std::vector<SymbolCount> symbols;
    support->CollectSystemEquipment(symbols, circuit);
    // Names are merged regardless of case, so Socket counts 4, and sorted regardless of case, so b
    // comes before Socket, which a plain byte order would not give.
    ASSERT_EQ(symbols.size(), 3u);
    EXPECT_EQ(symbols[0].Name, TXString("A"));
    EXPECT_EQ(symbols[1].Name, TXString("b"));
    EXPECT_EQ(symbols[2].Name, TXString("Socket"));
    EXPECT_EQ(symbols[2].Count, 4u);
}

// Two panels share one number. Find and FindPanelInfo both return the first panel created, while
// -1 and the unused 42 return a null object.
TEST_F(PanelsTest, LookUpsByNumberFindTheFirstOfTwoPanelsSharingOneAndNoneForMinusOne) {
    const RVHandle first = Panel("NK_BranchPanel", "A");
    const RVHandle copy = Panel("NK_SwitchBoard", "A copy");
    const RVHandle unnumbered = Device("NK_DataPanel");
    EXPECT_TRUE(RVParametricObj(copy).Set(PanelParam::kPanelID, IdOf(first)));
    const PanelIndex index;
    EXPECT_EQ(index.All().size(), 3u);
    EXPECT_EQ(index.Find(IdOf(first)).Object, first);
    EXPECT_EQ(FindPanelInfo(IdOf(first)).Object, first);
    for (int32_t none : {-1, 42}) {
        EXPECT_EQ(index.Find(none).Object, nullptr) << none;
        EXPECT_EQ(FindPanelInfo(none).Object, nullptr) << none;
    }
    // The index also lists the unnumbered data panel, third and with ID -1.
    EXPECT_EQ(index.All()[2].Object, unnumbered);
    EXPECT_EQ(index.All()[2].PanelID, -1);
}
