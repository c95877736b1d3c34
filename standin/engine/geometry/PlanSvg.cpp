#include "geometry/PlanSvg.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace StandIn::Geometry {
namespace {

constexpr double kPageSize = 1000;  // the longer side of the page, in SVG units
constexpr double kMargin = 20;

std::string Escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// The arrowhead of a marker at `tip`, coming from `from` (page points): a
// filled triangle a third as wide as it is long.
std::string Arrowhead(const PlanMarker& marker, double tipX, double tipY, double fromX, double fromY) {
    const double length = std::clamp(marker.size > 0 ? marker.size : 10.0, 2.0, 100.0);
    const double dx = tipX - fromX, dy = tipY - fromY, run = std::hypot(dx, dy);
    if (!(run > 1e-9)) return {};
    const double ux = dx / run, uy = dy / run;
    const double baseX = tipX - ux * length, baseY = tipY - uy * length, half = length / 3;
    return fmt::format("<path d=\"M{:.3f},{:.3f} L{:.3f},{:.3f} L{:.3f},{:.3f} Z\" fill=\"black\" stroke=\"none\"/>\n",
                       tipX, tipY, baseX - uy * half, baseY + ux * half, baseX + uy * half, baseY - ux * half);
}

}  // namespace

std::string PlanSvg(const std::vector<PlanItem>& items) {
    constexpr double kHuge = std::numeric_limits<double>::max();
    double left = kHuge, right = -kHuge, bottom = kHuge, top = -kHuge;
    for (const PlanItem& item : items)
        for (const auto& ring : item.rings)
            for (const RVPoint2D& p : ring) {
                if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
                left = std::min(left, p.x), right = std::max(right, p.x);
                bottom = std::min(bottom, p.y), top = std::max(top, p.y);
            }
    if (left > right) left = right = bottom = top = 0;
    const double extent = std::max({right - left, top - bottom, 1e-9});
    const double scale = (kPageSize - 2 * kMargin) / extent;
    const double width = (right - left) * scale + 2 * kMargin;
    const double height = (top - bottom) * scale + 2 * kMargin;
    // Page coordinates run downwards; the document's y runs upwards.
    const auto x = [&](double v) { return (v - left) * scale + kMargin; };
    const auto y = [&](double v) { return (top - v) * scale + kMargin; };

    std::string svg = fmt::format(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{0:.1f}\" height=\"{1:.1f}\" viewBox=\"0 0 {0:.1f} "
        "{1:.1f}\">\n<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n",
        width, height);
    for (const PlanItem& item : items) {
        std::string path;
        for (const auto& ring : item.rings) {
            for (size_t i = 0; i < ring.size(); ++i)
                path += fmt::format("{}{:.3f},{:.3f} ", i ? "L" : "M", x(ring[i].x), y(ring[i].y));
            if (item.closed && !ring.empty()) path += "Z ";
        }
        if (path.empty()) continue;
        path.pop_back();
        svg += fmt::format(
            "<path d=\"{}\" fill=\"{}\" fill-rule=\"evenodd\" stroke=\"black\" stroke-width=\"1\" "
            "stroke-linejoin=\"round\">",
            path, item.filled && item.closed ? "#c8d8e8" : "none");
        if (!item.title.empty()) svg += "<title>" + Escaped(item.title) + "</title>";
        svg += "</path>\n";
        // Markers point out of the line's ends, along its first and last
        // stretch of any length.
        const auto& line = item.rings.front();
        if (item.closed || line.size() < 2) continue;
        const auto page = [&](const RVPoint2D& p) { return std::make_pair(x(p.x), y(p.y)); };
        const auto markAt = [&](const PlanMarker& marker, auto tip, auto from, auto end) {
            if (!marker.shown) return;
            const auto [tipX, tipY] = page(*tip);
            for (auto it = from; it != end; ++it) {
                const auto [fromX, fromY] = page(*it);
                if (std::hypot(tipX - fromX, tipY - fromY) > 1e-9) {
                    svg += Arrowhead(marker, tipX, tipY, fromX, fromY);
                    return;
                }
            }
        };
        markAt(item.begin, line.begin(), line.begin() + 1, line.end());
        markAt(item.end, line.rbegin(), line.rbegin() + 1, line.rend());
    }
    svg += "</svg>\n";
    return svg;
}

}  // namespace StandIn::Geometry
