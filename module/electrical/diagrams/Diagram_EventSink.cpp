/*
 * Runs each diagram's recalculation in a fixed order: begin the diagram, get the system support,
 * read the panel hierarchy for the family, then hand over to the derived Draw.
 */
#include "electrical/diagrams/Diagram_EventSink.h"

#include "electrical/diagrams/DiagramDrawing.h"
#include "rvfc/RVCOMPtr.h"
#include "systems/IElectricalSystemSupport.h"

namespace Norvaskel {

using RerureVidez::Objects::IElectricalSystemSupport;

int32_t Diagram_EventSink::OnRecalculate() {
    const RVHandle diagram = GetObject();
    // Every path reports done, even when nothing is drawn.
    if (!diagram) return RVRecalculateResult::kDone;
    const DiagramParameters parameters = BeginDiagram(diagram);
    RVFC::RVCOMPtr<IElectricalSystemSupport> support(IElectricalSystemSupport::kID);
    if (!support) return RVRecalculateResult::kDone;
    m_width = parameters.width;
    m_height = parameters.height;
    std::vector<RVHandle> fed;
    // BuildPanelHierarchy fills m_panels and fed. On failure the object stays as BeginDiagram left
    // it, emptied.
    if (support->BuildPanelHierarchy(m_panels, fed, parameters.family) != IElectricalSystemSupport::kDone)
        return RVRecalculateResult::kDone;
    Draw(diagram, *support.get(), fed);
    return RVRecalculateResult::kDone;
}

}  // namespace Norvaskel
