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

struct PlanItem {
    // The outline first, then its holes; each ring closed when `closed`.
    std::vector<std::vector<RVPoint2D>> rings;
    bool closed = false;
    bool filled = false;
    std::string title;  // shown by viewers when pointing at the item
    PlanMarker begin, end;
};

// The SVG document of the items, in their order (later ones on top); a
// drawing with nothing in it is an empty page.
std::string PlanSvg(const std::vector<PlanItem>& items);

}  // namespace StandIn::Geometry
