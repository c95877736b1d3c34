/*
 * Free functions for small geometry and host-setting arithmetic; none keeps state, and only the
 * marker functions query the host.
 */
#include "core/host/NumericHelpers.h"

#include <algorithm>
#include <cmath>

#include "rvfc/SDKLayer.h"

namespace Norvaskel {

double AngleBetweenVectorsDegrees(const RVVector3D& a, const RVVector3D& b) {
    // For (1,0,0) and (0,1,0) the dot product is 0 and the lengths are 1; acos(0) is π/2, which
    // the radians-to-degrees factor turns into 90.
    const double dot = a.x * b.x + a.y * b.y + a.z * b.z;
    const double lengths = std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z) * std::sqrt(b.x * b.x + b.y * b.y + b.z * b.z);
    if (lengths == 0) return std::nan("");
    // Rounding can carry the cosine of parallel vectors just past 1.
    return std::acos(std::clamp(dot / lengths, -1.0, 1.0)) * 57.29577951308232;
}

void TruncateInPlace(double* value, uint64_t decimals) {
    if (!value) return;
    // floor rounds negative values downward: -1.234 at 2 decimals becomes floor(-123.4) / 100 =
    // -1.24.
    const double factor = std::pow(10.0, static_cast<double>(decimals));
    *value = std::floor(*value * factor) / factor;
}

RVRect2D InflateRect(const RVRect2D& rect, double distance) {
    RVRect2D base = rect;
    if (base.left > base.right || base.bottom > base.top) base = RVRect2D{};
    // The brace order is top, left, bottom, right; {10, 0, 0, 5} grown by 1 gives {11, -1, -1, 6}.
    return {base.top + distance, base.left - distance, base.bottom - distance, base.right + distance};
}

bool GetEdgeVector(const RVPolygon2D& polygon, int32_t n, RVVector2D& vector, double& length) {
    // A signed count keeps count - 2 negative for fewer than two vertices, instead of wrapping
    // round.
    const auto count = static_cast<int64_t>(polygon.vertices.size());
    if (n < 0 || n > count - 2) return false;
    const RVPoint2D& a = polygon.vertices[n];
    const RVPoint2D& b = polygon.vertices[n + 1];
    vector = {b.x - a.x, b.y - a.y};
    length = std::hypot(vector.x, vector.y);
    return true;
}

std::vector<RVLine3D> PolylineToSegments(const RVPolygon3D& polygon) {
    std::vector<RVLine3D> lines;
    // An open polyline: there is no segment from the last vertex back to the first.
    for (size_t i = 0; i + 1 < polygon.vertices.size(); ++i)
        lines.push_back({polygon.vertices[i], polygon.vertices[i + 1]});
    return lines;
}

double GetHostVariable500() {
    double block[3] = {0, 0, 0};
    gSDK->GetHostSettingByCode(RVHostSetting::kMarkerSize, block, sizeof block);
    return block[0] / 10;
}

// A setting of 5 gives 0.5 from GetHostVariable500 and so a half size of 4.
double GetMarkerHalfSize() { return 2 / GetHostVariable500(); }

}  // namespace Norvaskel
