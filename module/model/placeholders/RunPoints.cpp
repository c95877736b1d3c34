/*
 * Tests points against run segments within the 0.1 tolerance and adds a vertex where a point falls
 * on one.
 */
#include "model/placeholders/RunPoints.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace Norvaskel {
namespace {

constexpr double kTolerance = 0.1;  // the module's connection tolerance

RVVector3D Minus(const RVPoint3D& a, const RVPoint3D& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
double Dot(const RVVector3D& a, const RVVector3D& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double Length(const RVVector3D& v) { return std::sqrt(Dot(v, v)); }
RVPoint3D Along(const RVPoint3D& p, const RVVector3D& v, double t) {
    return {p.x + t * v.x, p.y + t * v.y, p.z + t * v.z};
}

}  // namespace

bool PointOnSegment(const RVPoint3D& point, const RVPoint3D& a, const RVPoint3D& b) {
    const RVVector3D ab = Minus(b, a);
    const double length2 = Dot(ab, ab);
    // Projected onto the line and clamped, so past an end the distance is to that end; a
    // zero-length segment measures to `a`.
    const double t = length2 > 0 ? std::clamp(Dot(Minus(point, a), ab) / length2, 0.0, 1.0) : 0.0;
    return Length(Minus(point, Along(a, ab, t))) <= kTolerance;
}

bool InsertPointOnRun(std::vector<RVPoint3D>& run, const RVPoint3D& point) {
    // The first matching segment wins, so a point near a shared vertex is inserted into the
    // earlier segment, beside that vertex.
    for (size_t k = 0; k + 1 < run.size(); ++k) {
        if (!PointOnSegment(point, run[k], run[k + 1])) continue;
        run.insert(std::next(run.begin(), static_cast<std::ptrdiff_t>(k) + 1), point);
        return true;
    }
    return false;
}

}  // namespace Norvaskel
