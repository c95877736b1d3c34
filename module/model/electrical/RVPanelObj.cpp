/*
 * Reads electrical panels into PanelInfo, numbers them, sums the loads of their circuits and
 * answers panel and circuit queries. Most queries go through one cached lookup (Lookups), which
 * walks the panels and the electrical system records once and is rebuilt only when the document
 * change mark moves. CollectPanelObjects, GetPanelsForSystem and HighestPanelID walk the drawing
 * on every call instead. A panel wrapper copies its parameters when it is built. AssignNumbers
 * writes a number one above the drawing's highest, and UpdatePhaseLoads adds demand-weighted
 * per-phase loads into the wrapper and writes them onto the panel's primary power connector.
 */
#include "model/electrical/RVPanelObj.h"

#include <algorithm>

#include "core/host/ObjectCollector.h"
#include "core/host/UndoScope.h"
#include "core/records/ElectricalDeviceTypes.h"
#include "model/connectors/RVMEPConnectorObj.h"
#include "model/electrical/PanelParams.h"
#include "model/systems/SystemConnections.h"
#include "rvfc/RVCOMPtr.h"
#include "rvfc/SDKLayer.h"
#include "settings/ElectricalTables.h"
#include "settings/MEPSystems.h"

namespace Norvaskel {
namespace {

// The family value of power circuits and connectors; InFamily treats every value other than -1 and
// this one as data.
constexpr int32_t kPowerFamily = 0;

const std::vector<TXString>& PanelNames() {
    static const std::vector<TXString> names{Kinds::DataPanel::kName, Kinds::BranchPanel::kName,
                                             Kinds::SwitchBoard::kName};
    return names;
}

std::vector<RVHandle> CollectPanels(std::vector<int16_t> types) {
    ObjectCollector collector;
    std::vector<RVHandle> out;
    collector.CollectByTypesAndNames(out, RVTraversal::kAllDrawing, std::move(types), PanelNames());
    return out;
}

// -1 accepts every panel, and kPowerFamily accepts every type except the data panel, including
// kNone. Any other family accepts only data panels, so family 2 with a branch panel gives false.
bool InFamily(ElectricalDeviceType panelType, int32_t family) {
    if (family == -1) return true;
    if (family == kPowerFamily) return panelType != ElectricalDeviceType::kDataPanel;
    return panelType == ElectricalDeviceType::kDataPanel;
}

// By position on the panel, then by number; the stored order otherwise.
void SortInPanelOrder(std::vector<MEPSystemRecord>& circuits) {
    // stable_sort keeps the read order among circuits with equal position and number; positions 2,
    // 1, 1 with numbers 5, 9, 3 sort to (1,3), (1,9), (2,5).
    std::stable_sort(circuits.begin(), circuits.end(), [](const MEPSystemRecord& a, const MEPSystemRecord& b) {
        return a.PanelPosition != b.PanelPosition ? a.PanelPosition < b.PanelPosition : a.Number < b.Number;
    });
}

// The drawing's panels and the circuits of each panel number, read in one
// walk and kept while the document's change mark stays: the panel manager,
// the diagrams and the load update ask for them many times over, and every
// change to a panel or a circuit record moves the mark.
struct PanelLookups {
    bool built = false;
    // The change mark the cache was built at, compared on each call to Lookups.
    uint64_t mark = 0;
    std::vector<PanelInfo> panels;  // the walk's order
    // Maps a panel number to its index in panels. try_emplace keeps the first panel holding a
    // number, and unnumbered panels (-1) are never entered.
    std::unordered_map<int32_t, size_t> byNumber;
    // Keyed by each record's PanelId, so circuits on no panel land under -1.
    std::unordered_map<int32_t, std::vector<MEPSystemRecord>> circuitsByPanel;
};

const PanelLookups& Lookups() {
    static PanelLookups lookups;
    HostSDK* sdk = gSDK;
    // The cache is reused while it is built and the mark is unchanged; otherwise it is rebuilt
    // below.
    if (lookups.built && lookups.mark == sdk->GetDocumentChangeMark()) return lookups;
    // Emptied before the fresh walk, so removed panels and circuits drop out of the cache.
    lookups = {};
    for (RVHandle object : CollectPanels({RVObjectType::kParametric}))
        lookups.panels.push_back(RVPanelObj(object).GetPanelInfo());
    for (size_t i = 0; i < lookups.panels.size(); ++i)
        if (lookups.panels[i].PanelID != -1) lookups.byNumber.try_emplace(lookups.panels[i].PanelID, i);
    for (MEPSystemRecord& system : GetSystems(Discipline::kElectrical))
        lookups.circuitsByPanel[system.PanelId].push_back(std::move(system));
    for (auto& [panel, circuits] : lookups.circuitsByPanel) SortInPanelOrder(circuits);
    lookups.built = true;
    // Taken after the reading, which may have completed settings formats.
    lookups.mark = sdk->GetDocumentChangeMark();
    return lookups;
}

// Walks the drawing's panel objects, not the cache. Starting at 0 means the first panel gets 1,
// and unnumbered panels (-1) never raise the result.
int32_t HighestPanelID() {
    int32_t highest = 0;
    for (RVHandle panel : CollectPanelObjects())
        highest = std::max(highest, RVFC::RVObjects::RVParametricObj(panel).Get(PanelParam::kPanelID));
    return highest;
}

}  // namespace

RVPanelObj::RVPanelObj(RVHandle object) : RVDeviceObj(object) {
    m_deviceType = ElectricalDeviceType::kOther;
    m_panelID = Get(PanelParam::kPanelID);
    m_limitCircuits = Get(PanelParam::kLimitCircuits);
    // Clamped in the wrapper only; AssignNumbers writes the 1 back when the stored limit is 0 or
    // less.
    m_maxCircuits = std::max(Get(PanelParam::kMaxCircuits), 1);
    m_panelName = Get(PanelParam::kPanelName);
}

bool RVPanelObj::AssignNumbers() {
    // The limit is written first, so a panel whose limit write fails is also left unnumbered.
    if (Get(PanelParam::kMaxCircuits) <= 0 && !Set(PanelParam::kMaxCircuits, m_maxCircuits)) return false;
    if (m_panelID != -1) return true;
    // Unwritten, the panel stays without a number, and so does the wrapper.
    const int32_t number = HighestPanelID() + 1;
    if (!Set(PanelParam::kPanelID, number)) return false;
    m_panelID = number;
    return true;
}

RVBranchPanelObj::RVBranchPanelObj(RVHandle object) : RVPanelObj(object) {
    m_deviceType = ElectricalDeviceType::kBranchPanel;
}
RVSwitchBoardObj::RVSwitchBoardObj(RVHandle object) : RVPanelObj(object) {
    m_deviceType = ElectricalDeviceType::kSwitchBoard;
}
RVDataPanelObj::RVDataPanelObj(RVHandle object) : RVPanelObj(object) {
    m_deviceType = ElectricalDeviceType::kDataPanel;
}

PanelInfo RVPanelObj::GetPanelInfo() const {
    PanelInfo info;
    info.Object = GetHandle();
    info.PanelName = m_panelName;
    info.PanelID = m_panelID;
    info.LimitCircuits = m_limitCircuits;
    info.MaxCircuits = m_maxCircuits;
    // PanelType is set only when the format name maps to a panel type; otherwise it stays kNone.
    if (const ElectricalDeviceType type = GetElectricalDeviceTypeByName(GetFormatName()); IsPanelType(type))
        info.PanelType = type;
    return info;
}

PanelLoadInputs PanelLoadInputs::Read() {
    return {GroupCircuitsByPanel(), LoadLoadClassifications(), LoadDemandFactors()};
}

bool RVPanelObj::UpdatePhaseLoads() { return UpdatePhaseLoads(PanelLoadInputs::Read()); }

bool RVPanelObj::UpdatePhaseLoads(const PanelLoadInputs& inputs) {
    // Circuits on no panel are no unnumbered panel's.
    const auto circuits = inputs.circuitsByPanel.find(m_panelID);
    // An unnumbered panel skips the summing, although circuits on no panel are grouped under -1,
    // and goes straight on to its supply connector.
    if (m_panelID != -1 && circuits != inputs.circuitsByPanel.end()) {
        for (const MEPSystemRecord& circuit : circuits->second) {
            if (circuit.Family != kPowerFamily) continue;  // data circuits carry no load
            // Every object on the circuit adds the connectors that GetElectricalConnectorData
            // reports for it under this circuit record.
            for (RVHandle object : SystemObjects(Discipline::kElectrical, circuit)) {
                std::vector<ElectricalConnectorData> connectors;
                RVMEPEquipmentObj(object).GetElectricalConnectorData(connectors, circuit);
                for (const ElectricalConnectorData& connector : connectors) {
                    const LoadClassification classification =
                        FindLoadClassification(connector.LoadCategory, inputs.classifications);
                    // The demand factor is a percentage: 1200 per phase under a factor of 80 adds
                    // 1200 × 0.8 = 960 to each phase total.
                    const double factor =
                        FindDemandFactor(classification.DemandFactorIndex, inputs.demandFactors).Factor / 100.0;
                    for (size_t phase = 0; phase < 3; ++phase)
                        m_phaseTotals.at(phase) += connector.ApparentLoad.at(phase) * factor;
                }
            }
        }
    }
    std::vector<ElectricalConnectorData> own;
    GetElectricalConnectorData(own, MEPSystemRecord());
    // The supply is the first own connector that is in the power family and marked primary.
    // Without one, the totals stay in the wrapper and true is returned with nothing written.
    const auto supply = std::find_if(own.begin(), own.end(), [](const ElectricalConnectorData& connector) {
        return connector.Family == kPowerFamily && connector.Primary;
    });
    if (supply == own.end()) return true;
    // Recorded before the write, so the host's current undo event covers the connector's change.
    const UndoScope recording;
    recording.RecordBeforeModify(supply->Object);
    if (!RVElectricalConnectorObj(supply->Object)
             .SetApparentLoads(m_phaseTotals[0], m_phaseTotals[1], m_phaseTotals[2]))
        return false;
    // Recalculates the connector after its loads are written.
    gSDK->ResetObject(supply->Object);
    return true;
}

// Walks the drawing on each call with an empty type list, unlike the parametric-only walk of
// Lookups.
std::vector<RVHandle> CollectPanelObjects() { return CollectPanels({}); }

// Filters the cached panel list and keeps the walk's order.
std::vector<PanelInfo> GetPanels(int32_t family) {
    std::vector<PanelInfo> panels;
    for (const PanelInfo& info : Lookups().panels)
        if (InFamily(info.PanelType, family)) panels.push_back(info);
    return panels;
}

std::vector<PanelInfo> GetPanelsForSystem(MEPSystemRecord system) {
    std::vector<VoltageDefinition> lineToGround;
    std::vector<VoltageDefinition> lineToLine;
    std::vector<DistributionSystem> distributions;
    // Voltage and distribution tables are read only for power circuits. For a data circuit they
    // stay empty, and the loop below keeps every data panel.
    if (system.Family == kPowerFamily) {
        GetDistributionVoltages(lineToGround, lineToLine);
        distributions = LoadDistributionSystems();
    }
    // One pole uses line-to-ground voltages, and any other pole count uses line-to-line; a 2-pole
    // circuit with VoltageId 4 needs a line-to-line definition with index 4.
    const bool onePole = system.NumberOfPoles == 1;
    const std::vector<VoltageDefinition>& voltages = onePole ? lineToGround : lineToLine;
    const bool voltageOffered = std::any_of(voltages.begin(), voltages.end(), [&](const VoltageDefinition& voltage) {
        return voltage.Index == system.VoltageId;
    });
    // A panel fed by a known distribution system takes only circuits of a
    // voltage that system supplies; a panel without one takes any voltage
    // some distribution system supplies.
    const auto panelTakes = [&](RVHandle panel) {
        const int64_t feeding =
            RVFC::RVObjects::RVParametricObj(panel).Get(PanelParam::kDistributionSystem).ToInteger();
        const auto found = std::find_if(distributions.begin(), distributions.end(),
                                        [feeding](const DistributionSystem& d) { return d.Index == feeding; });
        // A panel naming no distribution system (-1), or one missing from the loaded list, accepts
        // the circuit.
        if (feeding == -1 || found == distributions.end()) return true;
        return (onePole ? found->LToG : found->LToL) == system.VoltageId;
    };
    std::vector<PanelInfo> panels;
    // Walks the drawing rather than the cache; panelTakes reads each panel's DistributionSystem
    // parameter from its object.
    for (RVHandle object : CollectPanelObjects()) {
        PanelInfo info = RVPanelObj(object).GetPanelInfo();
        if (!InFamily(info.PanelType, system.Family)) continue;
        // A power circuit whose voltage no distribution system offers gets no panels at all.
        if (system.Family != kPowerFamily || (voltageOffered && panelTakes(object))) panels.push_back(std::move(info));
    }
    return panels;
}

PanelInfo FindPanelInfo(int32_t panelID) {
    const PanelLookups& lookups = Lookups();
    const auto found = lookups.byNumber.find(panelID);
    // Returns a copy. A missing number gives a default PanelInfo, and so does -1, because
    // unnumbered panels are never indexed.
    return found == lookups.byNumber.end() ? PanelInfo() : lookups.panels[found->second];
}

std::vector<MEPSystemRecord> GetCircuitsOfPanel(int32_t panelID) {
    const auto& byPanel = Lookups().circuitsByPanel;
    const auto found = byPanel.find(panelID);
    return found == byPanel.end() ? std::vector<MEPSystemRecord>() : found->second;
}

// A copy of the cached map; PanelLoadInputs::Read takes its circuits from here.
std::unordered_map<int32_t, std::vector<MEPSystemRecord>> GroupCircuitsByPanel() { return Lookups().circuitsByPanel; }

// Copies the cached list, so later cache rebuilds leave this index as it was; each number maps to
// the first panel holding it.
PanelIndex::PanelIndex() : m_panels(Lookups().panels) {
    for (size_t i = 0; i < m_panels.size(); ++i)
        if (m_panels[i].PanelID != -1) m_byNumber.try_emplace(m_panels[i].PanelID, i);
}

PanelInfo PanelIndex::Find(int32_t panelID) const {
    const auto found = m_byNumber.find(panelID);
    return found == m_byNumber.end() ? PanelInfo() : m_panels[found->second];
}

// The wrapper is taken by value and -1 is written onto its object; the caller's wrapper keeps its
// own m_panelID.
bool ClearPanelID(RVPanelObj panel) { return panel.Set(PanelParam::kPanelID, -1); }

}  // namespace Norvaskel
