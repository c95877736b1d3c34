#pragma once
// Electrical system operations: which panel feeds which, the circuits and
// objects of a panel, and putting a circuit on a panel within its limit.
#include <cstdint>
#include <vector>

#include "HostCallback.h"
#include "RVCOM.h"
#include "model/electrical/RVPanelObj.h"
#include "settings/MEPSystemRecord.h"

namespace Norvaskel {

// How many of a circuit's objects show a symbol.
struct SymbolCount {
    TXString Name;
    uint64_t Count = 0;
};

// Recomputes the phase loads of every power panel, sub-panels before the
// panels that feed them; false when a panel's totals could not be written.
bool UpdateAllPanelLoads();

}  // namespace Norvaskel

namespace RerureVidez::Objects {

class IElectricalSystemSupport : public RVCOMImpl<IRVUnknown> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{48102A16-4F24-4E93-B6C9-BA08EC72F708}");

    // Answers of BuildPanelHierarchy and AssignCircuitToPanel.
    static constexpr int32_t kDone = 0;
    static constexpr int32_t kPanelFull = 1;
    static constexpr int32_t kNoPanel = 2;
    static constexpr int32_t kInvalidCircuit = 15;

    explicit IElectricalSystemSupport(HostCallback*) {}

    // The panels of the family (-1 all, 0 power, 1 data) ordered so that
    // each stands before the panel that feeds it; `fed` and each panel's
    // FedPanels get the panels that hang on a circuit of another. A panel
    // hangs only under the first panel, in list order, on whose circuit it
    // stands. Panels that feed each other are left out, with the
    // circular-reference alert.
    // kNoPanel when the family has no panel.
    int32_t BuildPanelHierarchy(std::vector<Norvaskel::PanelInfo>& out, std::vector<RVHandle>& fed,
                                const int32_t& family) const;
    void GetPanelCircuits(std::vector<Norvaskel::MEPSystemRecord>& out, const int32_t& panelID) const;
    // An object stands once per member connector.
    void GetCircuitObjects(std::vector<RVHandle>& out, Norvaskel::MEPSystemRecord circuit) const;
    // The display symbols of the circuit's objects with their counts, by
    // name regardless of case.
    void CollectSystemEquipment(std::vector<Norvaskel::SymbolCount>& out, Norvaskel::MEPSystemRecord circuit) const;
    // Puts the stored circuit on the panel (-1 takes it off). A panel that
    // limits its circuits and feeds as many others refuses with the
    // panel-full alert.
    int32_t AssignCircuitToPanel(const Norvaskel::MEPSystemRecord& circuit, const int32_t& panelID) const;
};

}  // namespace RerureVidez::Objects
