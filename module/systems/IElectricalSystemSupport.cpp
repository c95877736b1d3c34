#include "systems/IElectricalSystemSupport.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "core/host/StandardAlerts.h"
#include "core/records/ElectricalDeviceTypes.h"
#include "model/WriteTally.h"
#include "model/equipment/RVMEPEquipmentObj.h"
#include "rvfc/RVCOMPtr.h"
#include "settings/MEPSystems.h"
#include "systems/IMEPSystemSupport.h"

namespace RerureVidez::Objects {

using Norvaskel::MEPSystemRecord;
using Norvaskel::PanelInfo;

namespace {

bool IsPanelOfFamily(Norvaskel::ElectricalDeviceType deviceType, int32_t family) {
    switch (family) {
        case -1:
            return Norvaskel::IsPanelType(deviceType);
        case 0:
            return Norvaskel::IsPowerPanelType(deviceType);
        case 1:
            return deviceType == Norvaskel::ElectricalDeviceType::kDataPanel;
        default:
            return false;
    }
}

// Appends the panel, then depth first each panel it feeds; the caller turns
// the walk round, so that every panel comes before its feeder.
void WalkFeedTree(const std::vector<PanelInfo>& panels, const std::unordered_map<RVHandle, size_t>& positions,
                  const PanelInfo& panel, std::vector<PanelInfo>& walk) {
    walk.push_back(panel);
    for (RVHandle fed : panel.FedPanels) {
        const auto found = positions.find(fed);
        if (found != positions.end()) WalkFeedTree(panels, positions, panels[found->second], walk);
    }
}

}  // namespace

int32_t IElectricalSystemSupport::BuildPanelHierarchy(std::vector<PanelInfo>& out, std::vector<RVHandle>& fed,
                                                      const int32_t& family) const {
    out = Norvaskel::GetPanels(family);
    if (out.empty()) return kNoPanel;
    // The systems are read once for every panel, and the panels fed so far
    // are kept in a set beside the caller's list.
    const auto circuitsByPanel = Norvaskel::GroupCircuitsByPanel();
    std::unordered_set<RVHandle> fedSet(fed.begin(), fed.end());
    for (PanelInfo& panel : out) {
        // An unnumbered panel feeds no circuit, not the circuits on none.
        const auto circuits = circuitsByPanel.find(panel.PanelID);
        if (panel.PanelID == -1 || circuits == circuitsByPanel.end()) continue;
        for (const MEPSystemRecord& circuit : circuits->second) {
            std::vector<RVHandle> objects;
            GetCircuitObjects(objects, circuit);
            for (RVHandle object : objects) {
                if (!IsPanelOfFamily(Norvaskel::GetElectricalDeviceType(object), family) || fedSet.contains(object))
                    continue;
                fed.push_back(object);
                fedSet.insert(object);
                panel.FedPanels.push_back(object);
            }
        }
    }
    std::unordered_map<RVHandle, size_t> positions;
    for (size_t i = 0; i < out.size(); ++i) positions.try_emplace(out[i].Object, i);
    std::vector<PanelInfo> walk;
    for (const PanelInfo& panel : out)
        if (!fedSet.contains(panel.Object)) WalkFeedTree(out, positions, panel, walk);
    std::vector<PanelInfo> order(walk.rbegin(), walk.rend());
    // Panels that no walk from a root reaches feed each other: their loads
    // would silently go stale.
    if (order.size() < out.size()) Norvaskel::ShowCircularReferenceAlert();
    out = std::move(order);
    return kDone;
}

void IElectricalSystemSupport::GetPanelCircuits(std::vector<MEPSystemRecord>& out, const int32_t& panelID) const {
    out = Norvaskel::GetCircuitsOfPanel(panelID);
}

void IElectricalSystemSupport::GetCircuitObjects(std::vector<RVHandle>& out, MEPSystemRecord circuit) const {
    out.clear();
    RVFC::RVCOMPtr<IMEPSystemSupport> support(IMEPSystemSupport::kID);
    if (!support) return;
    int32_t discipline = ToCode(Norvaskel::Discipline::kElectrical);
    out = support->GetSystemObjects(discipline, std::move(circuit));
}

void IElectricalSystemSupport::CollectSystemEquipment(std::vector<Norvaskel::SymbolCount>& out,
                                                      MEPSystemRecord circuit) const {
    out.clear();
    std::vector<RVHandle> objects;
    GetCircuitObjects(objects, std::move(circuit));
    for (RVHandle object : objects) {
        const TXString name = Norvaskel::RVMEPEquipmentObj(object).GetDisplaySymbolName();
        const auto found = std::find_if(
            out.begin(), out.end(), [&](const Norvaskel::SymbolCount& entry) { return entry.Name.EqualNoCase(name); });
        if (found != out.end())
            ++found->Count;
        else
            out.push_back({name, 1});
    }
    std::stable_sort(out.begin(), out.end(), [](const Norvaskel::SymbolCount& a, const Norvaskel::SymbolCount& b) {
        return a.Name.CompareNoCase(b.Name) < 0;
    });
}

int32_t IElectricalSystemSupport::AssignCircuitToPanel(const MEPSystemRecord& circuit, const int32_t& panelID) const {
    if (!circuit.IsValid()) return kInvalidCircuit;
    // The stored circuit takes the panel: a caller's older copy must not
    // undo edits made since it was read.
    MEPSystemRecord stored;
    if (!Norvaskel::FindSystemById(Norvaskel::Discipline::kElectrical, circuit.Id, stored)) return kInvalidCircuit;
    if (panelID != -1 && stored.PanelId != panelID) {
        const PanelInfo panel = Norvaskel::FindPanelInfo(panelID);
        std::vector<MEPSystemRecord> circuits;
        GetPanelCircuits(circuits, panelID);
        if (panel.LimitCircuits && static_cast<int64_t>(circuits.size()) >= panel.MaxCircuits) {
            Norvaskel::ShowPanelFullAlert();
            return kPanelFull;
        }
    }
    stored.PanelId = panelID;
    Norvaskel::UpdateSystem(Norvaskel::Discipline::kElectrical, stored);
    return kDone;
}

}  // namespace RerureVidez::Objects

namespace Norvaskel {

bool UpdateAllPanelLoads() {
    using RerureVidez::Objects::IElectricalSystemSupport;
    RVFC::RVCOMPtr<IElectricalSystemSupport> support(IElectricalSystemSupport::kID);
    if (!support) return true;
    std::vector<PanelInfo> order;
    std::vector<RVHandle> fed;
    const int32_t power = 0;
    if (support->BuildPanelHierarchy(order, fed, power) != IElectricalSystemSupport::kDone) return true;
    // The circuits and load tables do not change while the loads climb.
    const Norvaskel::PanelLoadInputs inputs = Norvaskel::PanelLoadInputs::Read();
    // Every panel that can take its loads does, so the rest stay current.
    WriteTally written;
    for (const PanelInfo& panel : order) written(RVPanelObj(panel.Object).UpdatePhaseLoads(inputs));
    return written.AllWritten();
}

}  // namespace Norvaskel
