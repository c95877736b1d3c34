#include "geometry/Nurbs.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace StandIn::Geometry {
namespace {

struct Weighted {
    double x, y, z, w;
};

bool Finite(const RVPoint3D& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

RVPoint3D OnEllipse(const RVPoint3D& center, double rx, double ry, double angle) {
    return {center.x + rx * std::cos(angle), center.y + ry * std::sin(angle), center.z};
}

NurbsPiece Line(const RVPoint3D& a, const RVPoint3D& b) { return MakePiece(1, {a, b}); }

// The span at or before k that has a positive length: where a point at the
// end of a span before repeated knots is evaluated.
size_t SpanOfPositiveLength(const std::vector<double>& t, size_t p, size_t k) {
    while (k > p && t[k] == t[k + 1]) --k;
    return k;
}

// The point at u of span k (t[k] <= u <= t[k + 1]) of a valid piece, by de
// Boor's algorithm on the weighted vertices.
std::optional<RVPoint3D> EvaluateInSpan(const NurbsPiece& piece, size_t k, double u) {
    const auto& t = piece.knots;
    const size_t p = static_cast<size_t>(piece.degree);
    std::vector<Weighted> d(p + 1);
    for (size_t j = 0; j <= p; ++j) {
        const RVPoint3D& v = piece.vertices[k - p + j];
        const double w = piece.weights[k - p + j];
        d[j] = {v.x * w, v.y * w, v.z * w, w};
    }
    for (size_t r = 1; r <= p; ++r) {
        for (size_t j = p; j >= r; --j) {
            const size_t i = k - p + j;
            const double left = t[i];
            const double right = t[i + p + 1 - r];
            const double alpha = right > left ? (u - left) / (right - left) : 0.0;
            d[j] = {(1 - alpha) * d[j - 1].x + alpha * d[j].x, (1 - alpha) * d[j - 1].y + alpha * d[j].y,
                    (1 - alpha) * d[j - 1].z + alpha * d[j].z, (1 - alpha) * d[j - 1].w + alpha * d[j].w};
        }
    }
    const Weighted& r = d[p];
    if (!(r.w > 0)) return std::nullopt;
    return RVPoint3D{r.x / r.w, r.y / r.w, r.z / r.w};
}

}  // namespace

bool IsValidPiece(const NurbsPiece& piece) {
    const size_t n = piece.vertices.size();
    if (piece.degree < 1 || n < static_cast<size_t>(piece.degree) + 1) return false;
    if (piece.weights.size() != n || piece.knots.size() != n + static_cast<size_t>(piece.degree) + 1) return false;
    for (double w : piece.weights)
        if (!(w > 0) || !std::isfinite(w)) return false;
    for (const RVPoint3D& p : piece.vertices)
        if (!Finite(p)) return false;
    for (size_t i = 0; i < piece.knots.size(); ++i) {
        if (!std::isfinite(piece.knots[i])) return false;
        if (i && piece.knots[i] < piece.knots[i - 1]) return false;
    }
    return piece.knots[n] > piece.knots[static_cast<size_t>(piece.degree)];
}

bool IsValidCurve(const NurbsCurve& curve) {
    return !curve.pieces.empty() && std::all_of(curve.pieces.begin(), curve.pieces.end(), IsValidPiece);
}

std::vector<double> ClampedUniformKnots(size_t vertexCount, int32_t degree) {
    const size_t p = static_cast<size_t>(std::max(degree, 1));
    if (vertexCount < p + 1) return std::vector<double>(vertexCount + p + 1, 0.0);
    const size_t spans = vertexCount - p;
    std::vector<double> knots;
    knots.reserve(vertexCount + p + 1);
    knots.insert(knots.end(), p + 1, 0.0);
    for (size_t i = 1; i < spans; ++i) knots.push_back(static_cast<double>(i) / static_cast<double>(spans));
    knots.insert(knots.end(), p + 1, 1.0);
    return knots;
}

NurbsPiece MakePiece(int32_t degree, std::vector<RVPoint3D> vertices) {
    NurbsPiece piece;
    piece.degree = degree;
    piece.weights.assign(vertices.size(), 1.0);
    piece.knots = ClampedUniformKnots(vertices.size(), degree);
    piece.vertices = std::move(vertices);
    return piece;
}

std::optional<RVPoint3D> EvaluatePiece(const NurbsPiece& piece, double u) {
    if (!IsValidPiece(piece) || !std::isfinite(u)) return std::nullopt;
    const auto& t = piece.knots;
    const size_t p = static_cast<size_t>(piece.degree);
    const size_t n = piece.vertices.size();
    if (u < t[p] || u > t[n]) return std::nullopt;
    // The span k with t[k] <= u < t[k + 1], found by halving: a long curve
    // has as many spans as vertices. The domain's end belongs to the last
    // span of positive length.
    const auto first = t.begin() + static_cast<std::ptrdiff_t>(p);
    const auto last = t.begin() + static_cast<std::ptrdiff_t>(n);
    const size_t k = static_cast<size_t>(std::upper_bound(first, last, u) - t.begin()) - 1;
    return EvaluateInSpan(piece, SpanOfPositiveLength(t, p, k), u);
}

std::optional<RVPoint3D> EvaluateCurve(const NurbsCurve& curve, double t) {
    if (curve.pieces.empty() || !(t >= 0 && t <= 1)) return std::nullopt;
    const double scaled = t * static_cast<double>(curve.pieces.size());
    const size_t index = std::min(static_cast<size_t>(scaled), curve.pieces.size() - 1);
    const NurbsPiece& piece = curve.pieces[index];
    if (!IsValidPiece(piece)) return std::nullopt;
    const double s = std::clamp(scaled - static_cast<double>(index), 0.0, 1.0);
    const double start = piece.knots[static_cast<size_t>(piece.degree)];
    const double end = piece.knots[piece.vertices.size()];
    return EvaluatePiece(piece, start + s * (end - start));
}

std::vector<RVPoint3D> SampleCurve(const NurbsCurve& curve, int32_t samplesPerSpan) {
    std::vector<RVPoint3D> points;
    const auto add = [&points](const RVPoint3D& p) {
        if (points.empty() || !(points.back() == p)) points.push_back(p);
    };
    for (const NurbsPiece& piece : curve.pieces) {
        if (!IsValidPiece(piece)) continue;
        if (piece.degree == 1) {
            for (const RVPoint3D& v : piece.vertices) add(v);
            continue;
        }
        // The points come in order along the piece, so the span of each is
        // found by stepping on from the span of the one before: the piece
        // is checked once and its knots walked once.
        const auto& t = piece.knots;
        const size_t p = static_cast<size_t>(piece.degree);
        const size_t n = piece.vertices.size();
        size_t cursor = p;
        for (size_t k = p; k < n; ++k) {
            const double a = t[k], b = t[k + 1];
            if (!(b > a)) continue;
            const int32_t steps = std::max(samplesPerSpan, 1);
            for (int32_t s = 0; s <= steps; ++s) {
                const double u = a + (b - a) * s / steps;
                while (cursor + 1 < n && t[cursor + 1] <= u) ++cursor;
                if (auto q = EvaluateInSpan(piece, SpanOfPositiveLength(t, p, cursor), u)) add(*q);
            }
        }
    }
    return points;
}

NurbsCurve PolylineCurve(const std::vector<RVPoint3D>& points, bool closed) {
    std::vector<RVPoint3D> vertices = points;
    if (closed && vertices.size() > 1 && !(vertices.front() == vertices.back())) vertices.push_back(vertices.front());
    NurbsCurve curve;
    if (vertices.size() >= 2) curve.pieces.push_back(MakePiece(1, std::move(vertices)));
    return curve;
}

NurbsPiece EllipticArcPiece(const RVPoint3D& center, double rx, double ry, double startAngle, double sweepAngle) {
    // An arc goes round once at most, whatever it was given: more turns
    // draw the same circle, and each would cost four spans.
    constexpr double kTurn = 2 * std::numbers::pi;
    sweepAngle = std::isfinite(sweepAngle) ? std::clamp(sweepAngle, -kTurn, kTurn) : 0.0;
    // A quarter turn or less per span keeps the middle weight cos(half span)
    // well away from zero.
    const int32_t spans =
        std::max(1, static_cast<int32_t>(std::ceil(std::abs(sweepAngle) / (std::numbers::pi / 2) - 1e-12)));
    const double step = sweepAngle / spans;
    const double middleWeight = std::cos(step / 2);
    NurbsPiece piece;
    piece.degree = 2;
    piece.knots = {0, 0, 0};
    for (int32_t s = 0; s < spans; ++s) {
        const double a = startAngle + step * s;
        const double mid = a + step / 2;
        if (s == 0) {
            piece.vertices.push_back(OnEllipse(center, rx, ry, a));
            piece.weights.push_back(1);
        }
        // The corner where the tangents at both span ends meet.
        piece.vertices.push_back(OnEllipse(center, rx / middleWeight, ry / middleWeight, mid));
        piece.weights.push_back(middleWeight);
        piece.vertices.push_back(OnEllipse(center, rx, ry, a + step));
        piece.weights.push_back(1);
        if (s + 1 < spans) piece.knots.insert(piece.knots.end(), 2, static_cast<double>(s + 1) / spans);
    }
    piece.knots.insert(piece.knots.end(), 3, 1.0);
    return piece;
}

NurbsPiece ArcPiece(const RVPoint3D& center, double radius, double startAngle, double sweepAngle) {
    return EllipticArcPiece(center, radius, radius, startAngle, sweepAngle);
}

NurbsCurve OvalCurve(const RVRect2D& box) {
    const RVPoint3D center{(box.left + box.right) / 2, (box.top + box.bottom) / 2, 0};
    const double rx = std::abs(box.right - box.left) / 2, ry = std::abs(box.top - box.bottom) / 2;
    return {{EllipticArcPiece(center, rx, ry, 0, 2 * std::numbers::pi)}};
}

NurbsCurve RectangleCurve(const RVRect2D& box) {
    const double l = std::min(box.left, box.right), r = std::max(box.left, box.right);
    const double b = std::min(box.bottom, box.top), t = std::max(box.bottom, box.top);
    return PolylineCurve({{l, b, 0}, {r, b, 0}, {r, t, 0}, {l, t, 0}}, true);
}

NurbsCurve RoundedRectangleCurve(const RVRect2D& box, double rx, double ry) {
    const double l = std::min(box.left, box.right), r = std::max(box.left, box.right);
    const double b = std::min(box.bottom, box.top), t = std::max(box.bottom, box.top);
    rx = std::clamp(rx, 0.0, (r - l) / 2);
    ry = std::clamp(ry, 0.0, (t - b) / 2);
    if (rx <= 0 || ry <= 0) return RectangleCurve(box);
    constexpr double kQuarter = std::numbers::pi / 2;
    NurbsCurve curve;
    const auto line = [&curve](const RVPoint3D& a, const RVPoint3D& c) {
        if (!(a == c)) curve.pieces.push_back(Line(a, c));
    };
    line({l + rx, b, 0}, {r - rx, b, 0});
    curve.pieces.push_back(EllipticArcPiece({r - rx, b + ry, 0}, rx, ry, -kQuarter, kQuarter));
    line({r, b + ry, 0}, {r, t - ry, 0});
    curve.pieces.push_back(EllipticArcPiece({r - rx, t - ry, 0}, rx, ry, 0, kQuarter));
    line({r - rx, t, 0}, {l + rx, t, 0});
    curve.pieces.push_back(EllipticArcPiece({l + rx, t - ry, 0}, rx, ry, kQuarter, kQuarter));
    line({l, t - ry, 0}, {l, b + ry, 0});
    curve.pieces.push_back(EllipticArcPiece({l + rx, b + ry, 0}, rx, ry, 2 * kQuarter, kQuarter));
    return curve;
}

NurbsCurve Transformed(const NurbsCurve& curve, const RVTransformMatrix& matrix) {
    NurbsCurve result = curve;
    for (NurbsPiece& piece : result.pieces)
        for (RVPoint3D& v : piece.vertices) v = matrix.TransformPoint(v);
    return result;
}

NurbsCurve Reversed(const NurbsCurve& curve) {
    NurbsCurve result;
    for (auto it = curve.pieces.rbegin(); it != curve.pieces.rend(); ++it) {
        NurbsPiece piece = *it;
        std::reverse(piece.vertices.begin(), piece.vertices.end());
        std::reverse(piece.weights.begin(), piece.weights.end());
        std::reverse(piece.knots.begin(), piece.knots.end());
        const double first = piece.knots.empty() ? 0 : piece.knots.front();
        const double last = piece.knots.empty() ? 0 : piece.knots.back();
        for (double& k : piece.knots) k = first + last - k;
        result.pieces.push_back(std::move(piece));
    }
    return result;
}

}  // namespace StandIn::Geometry
