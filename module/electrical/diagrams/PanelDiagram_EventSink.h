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

#include "model/electrical/RVPanelObj.h"
#include "rvfc/RVParametricEventSink.h"

namespace Norvaskel {

class PanelDiagram_EventSink : public RVFC::RVParametric_EventSink {
public:
    using RVParametric_EventSink::RVParametric_EventSink;

    int32_t OnRecalculate() override;
    TXString GetToolUniversalName() override { return "tz_PanelDiagram Tool"; }

    // Draws the panels of `fed` and, depth first, the panels they feed,
    // moving `at` down as it goes; `parentAt` is the feeder's point.
    void DrawPanelFeeds(RVHandle diagram, const std::vector<RVHandle>& fed, RVPoint2D& at, const RVPoint2D& parentAt,
                        const PanelInfo& parent);

private:
    double m_height = 0;
    double m_width = 0;
    std::vector<PanelInfo> m_panels;
    std::unordered_map<RVHandle, size_t> m_byObject;
};

// The feed length between two panels as the diagram writes it: cut down (not
// rounded) to the document's decimals, in the document's units, with the unit
// mark where the document shows marks.
TXString FeedLengthText(double length);

}  // namespace Norvaskel
