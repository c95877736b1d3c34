/*
 * Draws the panel diagram as a set of feed trees. Draw indexes the panels in m_panels by object
 * and starts a tree at x 0 for each panel that no panel of the family feeds. DrawPanelFeeds then
 * walks the panels each root feeds, depth first. The walk shares the cursor `at` by reference, so
 * each subtree pushes the rows that follow it further down.
 */
#include "electrical/diagrams/PanelDiagram_EventSink.h"

#include <cmath>
#include <unordered_set>

#include "core/geometry/GeometryHelpers.h"
#include "core/host/NumericHelpers.h"
#include "electrical/diagrams/DiagramDrawing.h"
#include "rvfc/SDKLayer.h"
#include "systems/IElectricalSystemSupport.h"

namespace Norvaskel {
namespace {

using RerureVidez::Objects::IElectricalSystemSupport;

constexpr int16_t kLeft = RVTextHAlign::kLeft, kRight = RVTextHAlign::kRight;
constexpr int16_t kTop = RVTextVAlign::kTop;
// Rows closer than this share their y: the feed line needs no corner.
constexpr double kSameRow = 0.1;

// A panel's position is the offset of its object matrix.
RVPoint3D InsertionPoint(RVHandle object) {
    RVTransformMatrix matrix;
    gSDK->GetObjectMatrix(object, matrix);
    return matrix.offset;
}

}  // namespace

TXString FeedLengthText(double length) {
    HostSDK* sdk = gSDK;
    RVDocumentUnits units;
    sdk->GetDocumentUnits(units);
    // Negative decimals count as 0. With two decimals, 12.349 becomes 12.34, not 12.35.
    TruncateInPlace(&length, static_cast<uint64_t>(std::max(units.lengthDecimals, 0)));
    // The host writes the unit mark itself where the document shows marks.
    return sdk->LengthToText(length);
}

void PanelDiagram_EventSink::Draw(RVHandle diagram, const IElectricalSystemSupport& /*support*/,
                                  const std::vector<RVHandle>& fed) {
    m_byObject.clear();
    // A handle listed twice keeps its first index.
    for (size_t i = 0; i < m_panels.size(); ++i) m_byObject.try_emplace(m_panels[i].Object, i);
    const std::unordered_set<RVHandle> fedSet(fed.begin(), fed.end());
    RVPoint2D at{0, 0};
    for (const PanelInfo& root : m_panels) {
        // A fed panel is drawn under its feeder, not as a root.
        if (fedSet.contains(root.Object)) continue;
        at.x = 0;
        // A root's name ends at its point, right-aligned, while the names of fed panels start at
        // theirs.
        DiagramText(diagram, root.PanelName, at, kRight, kTop);
        const RVPoint2D rootAt = at;
        DrawPanelFeeds(diagram, root.FedPanels, at, rootAt, root);
        at.y -= m_height;
    }
}

void PanelDiagram_EventSink::DrawPanelFeeds(RVHandle diagram, const std::vector<RVHandle>& fed, RVPoint2D& at,
                                            const RVPoint2D& parentAt, const PanelInfo& parent) {
    for (RVHandle handle : fed) {
        const auto found = m_byObject.find(handle);
        if (found == m_byObject.end()) continue;
        // Copied: the walk below may not hold on to the list's entry.
        const PanelInfo panel = m_panels[found->second];
        const double length = ManhattanDistance3D(InsertionPoint(parent.Object), InsertionPoint(panel.Object));
        at.x += m_width;
        DiagramText(diagram, panel.PanelName, at, kLeft, kTop);
        // The length text sits midway between the feeder and the panel, on the panel's row.
        DiagramText(diagram, FeedLengthText(length), {(at.x + parentAt.x) / 2, at.y}, kLeft, kTop);
        std::vector<RVPoint2D> line{parentAt};
        // Off the feeder's row, the line turns a corner below the feeder; on the same row, it runs
        // straight.
        if (std::fabs(parentAt.y - at.y) >= kSameRow) line.push_back({parentAt.x, at.y});
        line.push_back(at);
        DiagramPolyline(diagram, line, false);
        if (!panel.FedPanels.empty()) {
            RVPoint2D below = at;
            const RVPoint2D feeder = at;
            // The first panel this one feeds lands on its row. Example with Width 1000 and Height
            // 100: root R at (0,0) feeds A and B, and A feeds C. A is drawn at (1000,0) and C at
            // (2000,0). The walk returns with y -100 and steps one Height more, so B lands at
            // (1000,-200).
            DrawPanelFeeds(diagram, panel.FedPanels, below, feeder, panel);
            at.y = below.y;
        }
        at.x -= m_width;
        at.y -= m_height;
    }
}

}  // namespace Norvaskel
