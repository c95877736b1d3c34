#include "annotation/legend/ClassLegendLayout.h"

#include <cmath>

namespace Norvaskel {
namespace {

constexpr double kFirstRow = -150;
constexpr double kSameHeight = 0.1;
constexpr double kShortestBars = 250;

}  // namespace

LegendControlPoints CorrectLegendControlPoints(LegendControlPoints p) {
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
