#pragma once
// A plan drawing as SVG text: outlines seen from above, y up as in the
// document, scaled to fit the page.
#include <string>
#include <vector>

#include "RVGeometry.h"

namespace StandIn::Geometry {

struct PlanItem {
    // The outline first, then its holes; each ring closed when `closed`.
    std::vector<std::vector<RVPoint2D>> rings;
    bool closed = false;
    bool filled = false;
    std::string title;  // shown by viewers when pointing at the item
};

// The SVG document of the items, in their order (later ones on top); a
// drawing with nothing in it is an empty page.
std::string PlanSvg(const std::vector<PlanItem>& items);

}  // namespace StandIn::Geometry
