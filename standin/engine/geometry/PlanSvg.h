#pragma once
// A plan drawing as SVG text: outlines seen from above, y up as in the
// document, scaled to fit the page.
#include <string>
#include <vector>

#include "RVGeometry.h"

namespace StandIn::Geometry {

// An arrowhead at one end of an open item's first ring, pointing out along
// its last stretch. Its length is `size` on the page (whose longer side is
// 1000), so it reads the same at any scale; one without a size gets 10.
struct PlanMarker {
    bool shown = false;
    double size = 0;
};

// A text written in the plan: its lines from the top of its box down, each
// `size` high, aligned within the box as `horizontal` says (1 left, 2 centre,
// 3 right, the host's codes), the box turned by `rotation` degrees
// counter-clockwise about `anchor`. `box` is the unturned box relative to the
// anchor. The item's ring is the turned box, which frames the page but is not
// drawn.
struct PlanText {
    bool shown = false;
    std::vector<std::string> lines;
    RVPoint2D anchor;
    RVRect2D box;
    double size = 0;
    double rotation = 0;
    int horizontal = 1;
};

struct PlanItem {
    // The outline first, then its holes; each ring closed when `closed`.
    std::vector<std::vector<RVPoint2D>> rings;
    bool closed = false;
    bool filled = false;
    std::string title;  // shown by viewers when pointing at the item
    PlanMarker begin, end;
    PlanText text;  // shown: the item is this text, drawn as SVG text
};

// Text as SVG (or any XML) text and attribute values hold it.
std::string Escaped(const std::string& text);

// The SVG document of the items, in their order (later ones on top); a
// drawing with nothing in it is an empty page.
std::string PlanSvg(const std::vector<PlanItem>& items);

}  // namespace StandIn::Geometry
