#include "geometry/PlanSvg.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace StandIn::Geometry {
namespace {

constexpr double kPageSize = 1000;  // the longer side of the page, in SVG units
constexpr double kMargin = 20;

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

// Where the drawing lies on the page: its top left corner and the scale
// that fits its longer side into the page.
struct PageFrame {
    double left = 0, top = 0, scale = 1, width = 0, height = 0;
    // Page coordinates run downwards; the document's y runs upwards.
    [[nodiscard]] double X(double v) const { return (v - left) * scale + kMargin; }
    [[nodiscard]] double Y(double v) const { return (top - v) * scale + kMargin; }
};

PageFrame FrameOf(const std::vector<PlanItem>& items) {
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
    PageFrame frame;
    frame.left = left;
    frame.top = top;
    frame.scale = (kPageSize - 2 * kMargin) / extent;
    frame.width = (right - left) * frame.scale + 2 * kMargin;
    frame.height = (top - bottom) * frame.scale + 2 * kMargin;
    return frame;
}

// The item's outline or line as one path; empty when it has no points.
std::string ItemPath(const PlanItem& item, const PageFrame& frame) {
    std::string path;
    for (const auto& ring : item.rings) {
        for (size_t i = 0; i < ring.size(); ++i)
            path += fmt::format("{}{:.3f},{:.3f} ", i ? "L" : "M", frame.X(ring[i].x), frame.Y(ring[i].y));
        if (item.closed && !ring.empty()) path += "Z ";
    }
    if (path.empty()) return {};
    path.pop_back();
    std::string svg = fmt::format(
        "<path d=\"{}\" fill=\"{}\" fill-rule=\"evenodd\" stroke=\"black\" stroke-width=\"1\" "
        "stroke-linejoin=\"round\">",
        path, item.filled && item.closed ? "#c8d8e8" : "none");
    if (!item.title.empty()) svg += "<title>" + Escaped(item.title) + "</title>";
    return svg + "</path>\n";
}

// The arrowhead of a shown marker at the line's end `tip`, pointing out
// along the first stretch of any length from it.
template <class It>
std::string EndMarker(const PlanMarker& marker, const PageFrame& frame, It tip, It end) {
    if (!marker.shown) return {};
    const double tipX = frame.X(tip->x), tipY = frame.Y(tip->y);
    for (It it = std::next(tip); it != end; ++it) {
        const double fromX = frame.X(it->x), fromY = frame.Y(it->y);
        if (std::hypot(tipX - fromX, tipY - fromY) > 1e-9) return Arrowhead(marker, tipX, tipY, fromX, fromY);
    }
    return {};
}

// The text as SVG text: its lines set in the page's frame, then turned about
// the anchor (SVG turns clockwise, the document counter-clockwise).
std::string TextSvg(const PlanItem& item, const PageFrame& frame) {
    const PlanText& t = item.text;
    if (t.lines.empty() || !(t.size > 0)) return {};
    const double ax = frame.X(t.anchor.x), ay = frame.Y(t.anchor.y), height = t.size * frame.scale;
    const char* anchor = t.horizontal == 2 ? "middle" : t.horizontal == 3 ? "end" : "start";
    const double x = ax + frame.scale * (t.horizontal == 2   ? (t.box.left + t.box.right) / 2
                                         : t.horizontal == 3 ? t.box.right
                                                             : t.box.left);
    std::string svg = fmt::format(
        "<text transform=\"rotate({:.3f} {:.3f} {:.3f})\" font-family=\"monospace\" font-size=\"{:.3f}\" "
        "text-anchor=\"{}\" fill=\"black\">",
        0.0 - t.rotation, ax, ay, height, anchor);
    if (!item.title.empty()) svg += "<title>" + Escaped(item.title) + "</title>";
    // Each line's baseline lies a fifth of a line above its bottom.
    double top = ay - t.box.top * frame.scale;
    for (const std::string& line : t.lines) {
        svg += fmt::format("<tspan x=\"{:.3f}\" y=\"{:.3f}\">{}</tspan>", x, top + height * 0.8, Escaped(line));
        top += height;
    }
    return svg + "</text>\n";
}

}  // namespace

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

std::string PlanSvg(const std::vector<PlanItem>& items) {
    const PageFrame frame = FrameOf(items);
    std::string svg = fmt::format(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{0:.1f}\" height=\"{1:.1f}\" viewBox=\"0 0 {0:.1f} "
        "{1:.1f}\">\n<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n",
        frame.width, frame.height);
    for (const PlanItem& item : items) {
        if (item.text.shown) {
            svg += TextSvg(item, frame);
            continue;
        }
        const std::string path = ItemPath(item, frame);
        if (path.empty()) continue;
        svg += path;
        // Markers point out of an open line's ends.
        const auto& line = item.rings.front();
        if (item.closed || line.size() < 2) continue;
        svg += EndMarker(item.begin, frame, line.begin(), line.end());
        svg += EndMarker(item.end, frame, line.rbegin(), line.rend());
    }
    svg += "</svg>\n";
    return svg;
}

}  // namespace StandIn::Geometry
