#pragma once
// What the event sinks of both electrical diagrams do first at every
// recalculation: begin the diagram (DiagramDrawing.h), then read the
// document's panels of the diagram's family in the panel hierarchy's order.
// Each diagram then draws them its own way; without the system support or
// the hierarchy it draws nothing.
#include <vector>

#include "model/electrical/RVPanelObj.h"
#include "rvfc/RVParametricEventSink.h"

namespace RerureVidez::Objects {
class IElectricalSystemSupport;
}

namespace Norvaskel {

class Diagram_EventSink : public RVFC::RVParametric_EventSink {
public:
    using RVParametric_EventSink::RVParametric_EventSink;

    int32_t OnRecalculate() final;

protected:
    // Draws the panels read into `m_panels`; `fed` holds those that a panel of
    // the family feeds.
    virtual void Draw(RVHandle diagram, const RerureVidez::Objects::IElectricalSystemSupport& support,
                      const std::vector<RVHandle>& fed) = 0;

    double m_width = 0;
    double m_height = 0;
    std::vector<PanelInfo> m_panels;
};

}  // namespace Norvaskel
