#pragma once
// The event sink of the panel diagram ("NK_PanelDiagram"): at every
// recalculation it draws afresh the feed tree of the document's panels of one
// family. Each panel that no panel of the family feeds starts a tree at the
// left; the panels it feeds follow `Width` further right per level, rows
// `Height` apart, each joined to its feeder by an L-shaped line labelled with
// the feed length (the distances between the two panels along x, y and z,
// cut down to the document's decimals).
#include <unordered_map>
#include <vector>

#include "core/kinds/Electrical.h"
#include "electrical/diagrams/Diagram_EventSink.h"

namespace Norvaskel {

class PanelDiagram_EventSink final : public Diagram_EventSink {
public:
    using Diagram_EventSink::Diagram_EventSink;

    TXString GetToolUniversalName() override { return Kinds::PanelDiagram::Tool::kName; }

    // Draws the panels of `fed` and, depth first, the panels they feed,
    // moving `at` down as it goes; `parentAt` is the feeder's point.
    void DrawPanelFeeds(RVHandle diagram, const std::vector<RVHandle>& fed, RVPoint2D& at, const RVPoint2D& parentAt,
                        const PanelInfo& parent);

private:
    void Draw(RVHandle diagram, const RerureVidez::Objects::IElectricalSystemSupport& support,
              const std::vector<RVHandle>& fed) override;

    std::unordered_map<RVHandle, size_t> m_byObject;
};

// The feed length between two panels as the diagram writes it: cut down (not
// rounded) to the document's decimals, in the document's units, with the unit
// mark where the document shows marks.
TXString FeedLengthText(double length);

}  // namespace Norvaskel
