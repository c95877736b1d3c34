#include "annotation/legend/ClassLegendLayout.h"

#include <cmath>
#include <initializer_list>

namespace Norvaskel {
namespace {

constexpr double kFirstRow = -150;
constexpr double kSameHeight = 0.1;
constexpr double kShortestBars = 250;

}  // namespace

LegendControlPoints CorrectLegendControlPoints(LegendControlPoints p) {
    // A stored document may hold what no drag gives; no rule below can mend
    // a NaN, which fails every comparison.
    const LegendControlPoints defaults;
    for (auto coordinate :
         {&LegendControlPoints::x1, &LegendControlPoints::y1, &LegendControlPoints::x2, &LegendControlPoints::y2})
        if (!std::isfinite(p.*coordinate)) p.*coordinate = defaults.*coordinate;
    if (p.y1 >= 0) p.y1 = kFirstRow;
    if (std::abs(p.y2 - p.y1) >= kSameHeight) p.y2 = p.y1;
    if (p.x1 > 0) p.x1 = 0;
    if (p.x2 >= p.x1) p.x1 = p.x2 + kShortestBars;
    if (p.x1 > 0) {
        p.x1 = 0;
        p.x2 = -kShortestBars;
    }
    return p;
}

}  // namespace Norvaskel
