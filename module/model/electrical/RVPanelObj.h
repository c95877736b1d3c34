#pragma once
// Panels: the electrical devices that feed circuits. A panel is numbered
// (PanelID) inside the step that makes or recalculates it; a circuit names
// its feeding panel by that number.
//
// Three kinds: branch panel, switchboard and data panel, with one numbering
// for all. Reading a panel never writes the document: a wrapper and the
// panel queries below give an unnumbered panel PanelID -1 ("none"), which
// feeds no circuit. UpdateAllPanelLoads lives beside the electrical system
// support (systems/IElectricalSystemSupport.h).
#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "TXString.h"
#include "model/electrical/RVDeviceObj.h"
#include "settings/ElectricalTables.h"
#include "settings/MEPSystemRecord.h"

namespace Norvaskel {

// One panel as the panel lists show it.
struct PanelInfo {
    RVHandle Object = nullptr;
    TXString PanelName;
    int32_t PanelID = -1;
    bool LimitCircuits = false;
    int32_t MaxCircuits = -1;
    ElectricalDeviceType PanelType = ElectricalDeviceType::kNone;  // a panel's type, or none
    // The panels that hang on this panel's circuits; filled by the panel
    // hierarchy only.
    std::vector<RVHandle> FedPanels;

    // A named, numbered panel object.
    bool IsValid() const { return !PanelName.IsEmpty() && PanelID != -1 && Object != nullptr; }
    bool IsSamePanel(const PanelInfo& other) const { return Object == other.Object; }
};

// What a load update reads besides the panels' own objects: the circuits of
// every panel and the load tables. Read once, it serves the update of every
// panel of the drawing.
struct PanelLoadInputs {
    std::unordered_map<int32_t, std::vector<MEPSystemRecord>> circuitsByPanel;
    std::vector<LoadClassification> classifications;
    std::vector<DemandFactor> demandFactors;

    static PanelLoadInputs Read();
};

class RVPanelObj : public RVDeviceObj {
public:
    // Reads the panel; a limit below 1 is taken as 1, the object unchanged.
    explicit RVPanelObj(RVHandle object);

    PanelInfo GetPanelInfo() const;
    // -1 while the panel is not numbered.
    int32_t GetPanelID() const { return m_panelID; }
    // Within the caller's undo step: gives an unnumbered panel the next free
    // number (one more than the highest of the drawing) and writes a limit
    // below 1 as 1. Nothing is written when both are set; false when a
    // write did not take.
    [[nodiscard]] bool AssignNumbers();
    // Sums the power loads of the panel's circuits per phase, weighted by
    // their demand factors, and writes the totals onto the panel's supply
    // connector (its primary power connector), where a feeding panel counts
    // them in turn. The connector is recorded with the host's current undo
    // event before it is written. An unnumbered panel feeds nothing. False
    // when the totals could not be written.
    [[nodiscard]] virtual bool UpdatePhaseLoads();
    // The same from inputs read before (PanelLoadInputs::Read).
    [[nodiscard]] bool UpdatePhaseLoads(const PanelLoadInputs& inputs);
    double GetPhaseTotal(int32_t phase) const { return m_phaseTotals.at(static_cast<size_t>(phase)); }

protected:
    int32_t m_panelID = -1;
    int32_t m_maxCircuits = 1;
    bool m_limitCircuits = false;
    TXString m_panelName;
    std::array<double, 3> m_phaseTotals{};
};

class RVBranchPanelObj : public RVPanelObj {
public:
    explicit RVBranchPanelObj(RVHandle object);
};
class RVSwitchBoardObj : public RVPanelObj {
public:
    explicit RVSwitchBoardObj(RVHandle object);
};
class RVDataPanelObj : public RVPanelObj {
public:
    explicit RVDataPanelObj(RVHandle object);
};

// Every panel object of the drawing, in the host's walk order.
std::vector<RVHandle> CollectPanelObjects();
// The queries below read the panels and the circuit records once and keep
// them while the document's change mark stays the same.
// The panels of the family: -1 all, 0 power panels, any other value data
// panels.
std::vector<PanelInfo> GetPanels(int32_t family);
// The panels a circuit may be put on: for a data circuit every data panel;
// for a power circuit, when some distribution system offers the circuit's
// voltage (line-to-ground for one pole, else line-to-line), the power panels
// whose own distribution system offers it or who name none.
std::vector<PanelInfo> GetPanelsForSystem(MEPSystemRecord system);
// The first panel with the number; PanelID -1 when none has it (and for -1).
PanelInfo FindPanelInfo(int32_t panelID);
// The circuits the panel feeds, by position on the panel, then by number.
std::vector<MEPSystemRecord> GetCircuitsOfPanel(int32_t panelID);
// The circuits of every panel number, each list in panel order, from one
// reading of the systems; circuits on no panel stand under -1.
std::unordered_map<int32_t, std::vector<MEPSystemRecord>> GroupCircuitsByPanel();

// The drawing's panels by number, read in one walk, for callers that look
// up many: each look-up is then no walk of its own. Reading numbers nothing.
class PanelIndex {
public:
    PanelIndex();
    // The first panel with the number in the walk; the default PanelInfo
    // (PanelID -1) when none has it, and for -1.
    PanelInfo Find(int32_t panelID) const;
    // Every panel, in the walk's order.
    const std::vector<PanelInfo>& All() const { return m_panels; }

private:
    std::vector<PanelInfo> m_panels;
    std::unordered_map<int32_t, size_t> m_byNumber;
};
// The panel is numbered afresh by the next wrapper built on it; false when
// the number could not be cleared.
[[nodiscard]] bool ClearPanelID(RVPanelObj panel);

}  // namespace Norvaskel
