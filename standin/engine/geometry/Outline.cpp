#include "geometry/Outline.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace StandIn::Geometry {
namespace {

constexpr double kTiny = 1e-9;

RVPoint3D At(const RVPoint2D& p) { return {p.x, p.y, 0}; }

double Distance(const RVPoint2D& a, const RVPoint2D& b) { return std::hypot(b.x - a.x, b.y - a.y); }

// Where the rounding of a corner starts and ends, and how sharply it turns.
struct Fillet {
    RVPoint2D in, out;
    double weight = 1;  // cos of half the turn
};

std::optional<Fillet> FilletAt(const Outline2D& outline, size_t i) {
    const auto& v = outline.vertices;
    const size_t n = v.size();
    if (v[i].radius <= 0 || n < 3) return std::nullopt;
    if (!outline.closed && (i == 0 || i + 1 == n)) return std::nullopt;
    const size_t prev = (i + n - 1) % n, next = (i + 1) % n;
    const RVPoint2D a = v[prev].point, c = v[i].point, b = v[next].point;
    const double la = Distance(a, c), lb = Distance(c, b);
    if (la < kTiny || lb < kTiny) return std::nullopt;
    const RVPoint2D d1{(c.x - a.x) / la, (c.y - a.y) / la};
    const RVPoint2D d2{(b.x - c.x) / lb, (b.y - c.y) / lb};
    const double turn = std::acos(std::clamp(d1.x * d2.x + d1.y * d2.y, -1.0, 1.0));
    if (turn < 1e-9 || turn > std::numbers::pi - 1e-6) return std::nullopt;
    // An edge shared with another arc gives each of them half of it.
    const auto room = [&](size_t other, double length) {
        const bool otherRounds = v[other].radius > 0 && (outline.closed || (other != 0 && other + 1 != n));
        return otherRounds ? length / 2 : length;
    };
    const double tangent = std::min(v[i].radius * std::tan(turn / 2), std::min(room(prev, la), room(next, lb)));
    return Fillet{
        {c.x - d1.x * tangent, c.y - d1.y * tangent}, {c.x + d2.x * tangent, c.y + d2.y * tangent}, std::cos(turn / 2)};
}

// A closed outline of corners along the curve.
Outline2D SampledOutline(const NurbsCurve& curve) {
    Outline2D outline;
    outline.closed = true;
    for (const RVPoint3D& p : SampleCurve(curve, 18)) outline.vertices.push_back({{p.x, p.y}, 0});
    if (outline.vertices.size() > 1 && outline.vertices.front() == outline.vertices.back()) outline.vertices.pop_back();
    return outline;
}

}  // namespace

Outline2D OutlineOf(const std::vector<RVPoint2D>& points, bool closed) {
    Outline2D outline;
    outline.closed = closed;
    for (const RVPoint2D& p : points) outline.vertices.push_back({p, 0});
    return outline;
}

NurbsCurve OutlineCurve(const Outline2D& outline) {
    NurbsCurve curve;
    const auto& v = outline.vertices;
    const size_t n = v.size();
    if (n < 2) return curve;
    std::vector<std::optional<Fillet>> fillets(n);
    for (size_t i = 0; i < n; ++i) fillets[i] = FilletAt(outline, i);

    RVPoint2D current = fillets[0] ? fillets[0]->out : v[0].point;
    const RVPoint2D start = current;
    const auto lineTo = [&](const RVPoint2D& p) {
        if (Distance(current, p) >= kTiny) curve.pieces.push_back(MakePiece(1, {At(current), At(p)}));
        current = p;
    };
    const auto visit = [&](size_t i) {
        if (!fillets[i]) return lineTo(v[i].point);
        lineTo(fillets[i]->in);
        NurbsPiece arc = MakePiece(2, {At(fillets[i]->in), At(v[i].point), At(fillets[i]->out)});
        arc.weights[1] = fillets[i]->weight;
        curve.pieces.push_back(std::move(arc));
        current = fillets[i]->out;
    };
    for (size_t i = 1; i < n; ++i) visit(i);
    if (outline.closed) {
        if (fillets[0]) visit(0);
        lineTo(start);
    }
    return curve;
}

Outline2D RectangleOutline(const RVRect2D& box) {
    const double l = std::min(box.left, box.right), r = std::max(box.left, box.right);
    const double b = std::min(box.bottom, box.top), t = std::max(box.bottom, box.top);
    return OutlineOf({{l, b}, {r, b}, {r, t}, {l, t}}, true);
}

Outline2D RoundedRectangleOutline(const RVRect2D& box, double rx, double ry) {
    const double halfWidth = std::abs(box.right - box.left) / 2, halfHeight = std::abs(box.top - box.bottom) / 2;
    rx = std::clamp(rx, 0.0, halfWidth);
    ry = std::clamp(ry, 0.0, halfHeight);
    if (std::abs(rx - ry) >= kTiny) return SampledOutline(RoundedRectangleCurve(box, rx, ry));
    Outline2D outline = RectangleOutline(box);
    for (OutlineVertex& vertex : outline.vertices) vertex.radius = rx;
    return outline;
}

Outline2D OvalOutline(const RVRect2D& box) {
    const double rx = std::abs(box.right - box.left) / 2, ry = std::abs(box.top - box.bottom) / 2;
    if (std::abs(rx - ry) < kTiny) return RoundedRectangleOutline(box, rx, ry);
    return SampledOutline(OvalCurve(box));
}

std::vector<RVPoint2D> OutlinePoints(const Outline2D& outline) {
    std::vector<RVPoint2D> points;
    for (const RVPoint3D& p : SampleCurve(OutlineCurve(outline), 12)) points.push_back({p.x, p.y});
    if (outline.vertices.size() == 1) points.push_back(outline.vertices[0].point);
    if (outline.closed && points.size() > 1 && Distance(points.front(), points.back()) < kTiny) points.pop_back();
    return points;
}

RVRect2D BoundsOf(const std::vector<RVPoint2D>& points) {
    constexpr double kHuge = std::numeric_limits<double>::max();
    RVRect2D box{-kHuge, kHuge, kHuge, -kHuge};
    for (const RVPoint2D& p : points) {
        box.left = std::min(box.left, p.x);
        box.right = std::max(box.right, p.x);
        box.bottom = std::min(box.bottom, p.y);
        box.top = std::max(box.top, p.y);
    }
    return box;
}

double SignedArea(const std::vector<RVPoint2D>& ring) {
    double twice = 0;
    for (size_t i = 0; i < ring.size(); ++i) {
        const RVPoint2D& a = ring[i];
        const RVPoint2D& b = ring[(i + 1) % ring.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return twice / 2;
}

}  // namespace StandIn::Geometry
