#include "systems/IElectricalSystemSupport.h"

#include <algorithm>

#include "core/host/StandardAlerts.h"
#include "core/records/ElectricalDeviceTypes.h"
#include "model/equipment/RVMEPEquipmentObj.h"
#include "rvfc/RVCOMPtr.h"
#include "settings/MEPSystems.h"
#include "systems/IMEPSystemSupport.h"

namespace RerureVidez::Objects {

using Norvaskel::MEPSystemRecord;
using Norvaskel::PanelInfo;

namespace {

bool IsPanelOfFamily(int32_t deviceType, int32_t family) {
    using namespace Norvaskel::ElectricalDeviceType;
    switch (family) {
        case -1:
            return deviceType == kBranchPanel || deviceType == kSwitchBoard || deviceType == kDataPanel;
        case 0:
            return deviceType == kBranchPanel || deviceType == kSwitchBoard;
        case 1:
            return deviceType == kDataPanel;
        default:
            return false;
    }
}

bool Contains(const std::vector<RVHandle>& list, RVHandle object) {
    return std::find(list.begin(), list.end(), object) != list.end();
}

// Puts the panel, then depth first each panel it feeds, at the front.
void PrependFeedTree(const std::vector<PanelInfo>& panels, const PanelInfo& panel, std::vector<PanelInfo>& order) {
    order.insert(order.begin(), panel);
    for (RVHandle fed : panel.FedPanels) {
        const auto found =
            std::find_if(panels.begin(), panels.end(), [fed](const PanelInfo& info) { return info.Object == fed; });
        if (found != panels.end()) PrependFeedTree(panels, *found, order);
    }
}

}  // namespace

int32_t IElectricalSystemSupport::BuildPanelHierarchy(std::vector<PanelInfo>& out, std::vector<RVHandle>& fed,
                                                      const int32_t& family) const {
    out = Norvaskel::GetPanels(family);
    if (out.empty()) return kNoPanel;
    for (PanelInfo& panel : out) {
        // An unnumbered panel feeds no circuit, not the circuits on none.
        if (panel.PanelID == -1) continue;
        std::vector<MEPSystemRecord> circuits;
        GetPanelCircuits(circuits, panel.PanelID);
        for (const MEPSystemRecord& circuit : circuits) {
            std::vector<RVHandle> objects;
            GetCircuitObjects(objects, circuit);
            for (RVHandle object : objects) {
                if (!IsPanelOfFamily(Norvaskel::GetElectricalDeviceType(object), family) || Contains(fed, object))
                    continue;
                fed.push_back(object);
                panel.FedPanels.push_back(object);
            }
        }
    }
    std::vector<PanelInfo> order;
    for (const PanelInfo& panel : out)
        if (!Contains(fed, panel.Object)) PrependFeedTree(out, panel, order);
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

void UpdateAllPanelLoads() {
    using RerureVidez::Objects::IElectricalSystemSupport;
    RVFC::RVCOMPtr<IElectricalSystemSupport> support(IElectricalSystemSupport::kID);
    if (!support) return;
    std::vector<PanelInfo> order;
    std::vector<RVHandle> fed;
    const int32_t power = 0;
    if (support->BuildPanelHierarchy(order, fed, power) != IElectricalSystemSupport::kDone) return;
    for (const PanelInfo& panel : order) RVPanelObj(panel.Object).UpdatePhaseLoads();
}

}  // namespace Norvaskel
