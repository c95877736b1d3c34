/*
 * Measures a polyline path, cuts it into pieces no longer than a limit, and cuts or stretches it
 * to a given length. Between walks the segments with a running distance and keeps the part lying
 * between two distances, and both public cutters build on it.
 */
#include "model/components/RunPieces.h"

#include <cmath>

namespace Norvaskel {
namespace {

// Lengths and leftovers below this count as none.
constexpr double kTolerance = 0.1;

double Distance(const RVPoint3D& a, const RVPoint3D& b) { return std::hypot(b.x - a.x, b.y - a.y, b.z - a.z); }

RVPoint3D Along(const RVPoint3D& a, const RVPoint3D& b, double fraction) {
    return {a.x + (b.x - a.x) * fraction, a.y + (b.y - a.y) * fraction, a.z + (b.z - a.z) * fraction};
}

// The part of the path between two distances along it.
RVPolygon3D Between(const RVPolygon3D& path, double from, double to) {
    RVPolygon3D piece;
    const auto& v = path.vertices;
    double start = 0;
    for (size_t i = 1; i < v.size(); ++i) {
        const double length = Distance(v[i - 1], v[i]);
        const double end = start + length;
        // Zero-length segments are skipped; a segment is used when it overlaps the asked range.
        if (length > 0 && end > from && start < to) {
            const double a = std::max(from, start);
            const double b = std::min(to, end);
            // The piece starts where the range begins; each overlapping segment then adds the
            // point where it, or the range, ends.
            if (piece.vertices.empty()) piece.vertices.push_back(Along(v[i - 1], v[i], (a - start) / length));
            piece.vertices.push_back(Along(v[i - 1], v[i], (b - start) / length));
        }
        start = end;
    }
    return piece;
}

}  // namespace

double PathLength(const RVPolygon3D& path) {
    double length = 0;
    for (size_t i = 1; i < path.vertices.size(); ++i) length += Distance(path.vertices[i - 1], path.vertices[i]);
    return length;
}

std::vector<RVPolygon3D> SplitRunByLength(const RVPolygon3D& path, double maxLength) {
    const double length = PathLength(path);
    if (path.vertices.size() < 2 || maxLength < kTolerance || length < kTolerance) return {path};
    const double remainder = std::fmod(length, maxLength);
    if (remainder < kTolerance || maxLength - remainder < kTolerance) return {path};
    const auto count = static_cast<int64_t>(std::ceil(length / maxLength));
    if (count < 2) return {path};
    std::vector<double> cuts;
    // Full pieces come first, up to the last two, which share the leftover evenly: 2500 with a
    // limit of 1000 gives a count of 3 and cuts at 1000 and 1750.
    for (int64_t i = 1; i <= count - 2; ++i) cuts.push_back(maxLength * static_cast<double>(i));
    const double last = maxLength * static_cast<double>(count - 2);
    cuts.push_back(last + (length - last) / 2);
    std::vector<RVPolygon3D> pieces;
    double from = 0;
    for (double cut : cuts) {
        pieces.push_back(Between(path, from, cut));
        from = cut;
    }
    pieces.push_back(Between(path, from, length));
    // The last piece ends exactly where the run ends.
    pieces.back().vertices.back() = path.vertices.back();
    return pieces;
}

RVPolygon3D PathOfLength(const RVPolygon3D& path, double length) {
    const auto& v = path.vertices;
    if (v.size() < 2) return path;
    const double total = PathLength(path);
    if (length < total) {
        RVPolygon3D cut = Between(path, 0, length);
        // A cut with fewer than two vertices, as for a length of 0, returns the path unchanged.
        return cut.vertices.size() >= 2 ? cut : path;
    }
    const RVPoint3D& a = v[v.size() - 2];
    const RVPoint3D& b = v.back();
    const double last = Distance(a, b);
    if (last <= 0) return path;
    RVPolygon3D longer = path;
    // Stretches the last segment along its direction: a total of 100 with a last segment of 40,
    // asked for 120, gives a fraction of 60 / 40 = 1.5.
    longer.vertices.back() = Along(a, b, (last + length - total) / last);
    return longer;
}

}  // namespace Norvaskel
