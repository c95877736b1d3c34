#include "voids/BoundingCube.h"

#include <algorithm>
#include <cmath>

#include "HostSDK.h"
#include "rvfc/SDKLayer.h"

namespace Norvaskel {
namespace {

constexpr double kTolerance = 1e-13;

}  // namespace

bool IsNearlyEqual(double a, double b) {
    const double difference = std::abs(a - b);
    if (std::abs(a) <= kTolerance || std::abs(b) <= kTolerance) return difference <= kTolerance;
    return difference <= kTolerance * std::max(std::abs(a), std::abs(b));
}

bool GreaterOrNearlyEqual(double a, double b) { return a > b || IsNearlyEqual(a, b); }
bool LessOrNearlyEqual(double a, double b) { return a < b || IsNearlyEqual(a, b); }

BoundingCube BoundingCube::Of(RVHandle object) {
    BoundingCube cube;
    RVBox3D box;
    if (object && gSDK->GetObjectBounds3D(object, box)) {
        cube.min = box.min;
        cube.max = box.max;
    }
    return cube;
}

bool BoundingCube::Overlaps(const BoundingCube& other) const {
    if (Empty() || other.Empty()) return false;
    const auto axis = [](double thisMin, double thisMax, double otherMin, double otherMax) {
        return GreaterOrNearlyEqual(thisMax, otherMin) && LessOrNearlyEqual(thisMin, otherMax);
    };
    return axis(min.x, max.x, other.min.x, other.max.x) && axis(min.y, max.y, other.min.y, other.max.y) &&
           axis(min.z, max.z, other.min.z, other.max.z);
}

}  // namespace Norvaskel
