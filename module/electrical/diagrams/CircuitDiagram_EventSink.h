#pragma once
// The event sink of the circuit diagram ("NK_CircuitDiagram"): at every
// recalculation it draws afresh a one-line schematic of the document's panels
// of one family, a row per panel in the panel hierarchy's order: a bus with a
// branch per circuit (a breaker, the circuit's label and, above it, one
// symbol per distinct equipment symbol with its count), a frame and the
// panel's name. Branches stand `Width` apart; rows 2000 apart.
//
// The circuits carry no breaker rating and no cable, so the branches show
// neither: a fixed rating or cable text would be wrong for most circuits.
#include <vector>

#include "model/electrical/RVPanelObj.h"
#include "rvfc/RVParametricEventSink.h"

namespace Norvaskel {

class CircuitDiagram_EventSink : public RVFC::RVParametric_EventSink {
public:
    using RVParametric_EventSink::RVParametric_EventSink;

    int32_t OnRecalculate() override;
    TXString GetToolUniversalName() override { return "tz_CircuitDiagram Tool"; }

private:
    void DrawCircuitBranch(RVHandle diagram, const MEPSystemRecord& circuit, const RVPoint2D& at) const;

    double m_width = 0;
    std::vector<PanelInfo> m_panels;
};

}  // namespace Norvaskel
