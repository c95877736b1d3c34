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
    }
    svg += "</svg>\n";
    return svg;
}

}  // namespace StandIn::Geometry
