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
#include "core/kinds/Electrical.h"
#include "electrical/diagrams/Diagram_EventSink.h"

namespace Norvaskel {

class CircuitDiagram_EventSink final : public Diagram_EventSink {
public:
    using Diagram_EventSink::Diagram_EventSink;

    TXString GetToolUniversalName() override { return Kinds::CircuitDiagram::Tool::kName; }

private:
    void Draw(RVHandle diagram, const RerureVidez::Objects::IElectricalSystemSupport& support,
              const std::vector<RVHandle>& fed) override;
    void DrawCircuitBranch(RVHandle diagram, const MEPSystemRecord& circuit, const RVPoint2D& at) const;
};

}  // namespace Norvaskel
