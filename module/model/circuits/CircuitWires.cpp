#include "model/circuits/CircuitWires.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "settings/ElectricalFamilyTypeSettings.h"

namespace Norvaskel {
namespace {

double SquaredDistance(const RVPoint3D& a, const RVPoint3D& b) {
    const double dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz;
}

// The first of `candidates` nearest to `from`; a later one must be strictly
// nearer to win.
size_t Nearest(const std::vector<RVPoint3D>& points, const std::vector<size_t>& candidates, size_t from) {
    size_t best = candidates.front();
    for (const size_t candidate : candidates)
        if (SquaredDistance(points[from], points[candidate]) < SquaredDistance(points[from], points[best]))
            best = candidate;
    return best;
}

CircuitWirePlan HubWires(const std::vector<RVPoint3D>& points, const std::vector<size_t>& hubs,
                         const std::vector<bool>& isHub) {
    CircuitWirePlan plan;
    plan.hubLayout = true;
    for (size_t device = 0; device < points.size(); ++device)
        if (!isHub[device]) plan.links.push_back({device, Nearest(points, hubs, device)});
    return plan;
}

CircuitWirePlan ChainWires(const std::vector<RVPoint3D>& points) {
    const RVPoint3D origin;
    std::vector<size_t> left(points.size());
    std::iota(left.begin(), left.end(), size_t{0});
    std::stable_sort(left.begin(), left.end(), [&](size_t a, size_t b) {
        return SquaredDistance(points[a], origin) < SquaredDistance(points[b], origin);
    });
    CircuitWirePlan plan;
    while (left.size() > 1) {
        const size_t farthest = left.back();
        left.pop_back();
        plan.links.push_back({farthest, Nearest(points, left, farthest)});
    }
    return plan;
}

RVPolyVertex2D Corner(const RVPoint2D& point) { return {point, 0}; }

// X turned into the right half-plane; its angle to the x axis in degrees.
double TurnOf(RVVector2D x) {
    if (x.x < 0) x = {-x.x, -x.y};
    if (x.x == 0 && x.y == 0) return 0;
    return std::atan2(x.y, x.x) * 180.0 / M_PI;
}

}  // namespace

CircuitWirePlan PlanCircuitWires(const std::vector<RVPoint3D>& points, const std::vector<bool>& hubs) {
    if (points.size() < 2 || hubs.size() != points.size()) return {};
    std::vector<size_t> hubIndices;
    for (size_t i = 0; i < hubs.size(); ++i)
        if (hubs[i]) hubIndices.push_back(i);
    return hubIndices.empty() ? ChainWires(points) : HubWires(points, hubIndices, hubs);
}

RVPolyline2D CircuitWireVertices(int32_t circuitType, const RVPoint2D& start, const RVPoint2D& end,
                                 const RVPoint2D& reference) {
    RVPolyline2D wire;
    const RVVector2D d{end.x - start.x, end.y - start.y};
    const double length = std::hypot(d.x, d.y);
    const RVVector2D u = length > 0 ? RVVector2D{d.x / length, d.y / length} : RVVector2D{};
    RVPoint2D middle{start.x + u.x * length / 2, start.y + u.y * length / 2};
    if (circuitType != CircuitType::kStraight) {
        // Bow towards the reference point, a quarter of the wire's length.
        const RVVector2D toReference{reference.x - start.x, reference.y - start.y};
        const double cross = d.x * toReference.y - d.y * toReference.x;
        const RVVector2D side = cross < 0 ? RVVector2D{u.y, -u.x} : RVVector2D{-u.y, u.x};
        middle = {middle.x + side.x * length / 4, middle.y + side.y * length / 4};
    }
    switch (circuitType) {
        case CircuitType::kStraight:
            wire.vertices = {Corner(start), Corner(middle), Corner(end)};
            break;
        case CircuitType::kSquared:
            wire.vertices = {Corner(start), Corner({start.x, end.y}), Corner(end)};
            break;
        case CircuitType::kCurved:
        case CircuitType::kHidden:
            // Each leg is about 0.56 of the wire; an arc touching both at
            // their far ends needs a radius of about 1.12 wires. Twice the
            // wire is more than that, and the host takes the largest arc that
            // fits: the whole of both legs.
            wire.vertices = {Corner(start), {middle, 2 * length}, Corner(end)};
            break;
        default:
            break;
    }
    return wire;
}

bool PlaceTickMarks(int32_t circuitType, const RVPolyline2D& wire, bool hubLayout, RVPoint2D& place, double& degrees) {
    if (wire.vertices.size() < 3) return false;
    const RVPoint2D& v0 = wire.vertices[0].point;
    const RVPoint2D& v1 = wire.vertices[1].point;
    const RVPoint2D& v2 = wire.vertices[2].point;
    RVVector2D x;
    if (circuitType == CircuitType::kSquared) {
        const RVVector2D first{v1.x - v0.x, v1.y - v0.y}, second{v2.x - v1.x, v2.y - v1.y};
        const bool onFirst = std::hypot(first.x, first.y) > std::hypot(second.x, second.y);
        x = onFirst ? first : second;
        const RVPoint2D& from = onFirst ? v0 : v1;
        place = {from.x + x.x / 2, from.y + x.y / 2};
    } else {
        x = {v2.x - v0.x, v2.y - v0.y};
        const RVPoint2D chord{v0.x + x.x / 2, v0.y + x.y / 2};
        place = {chord.x + (v1.x - chord.x) / 2, chord.y + (v1.y - chord.y) / 2};
    }
    degrees = TurnOf(x);
    // A row of marks read from below looks the same turned up.
    if (!hubLayout && degrees == -90) degrees = 90;
    return true;
}

}  // namespace Norvaskel
