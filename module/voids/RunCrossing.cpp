#include "voids/RunCrossing.h"

#include <algorithm>
#include <cmath>

namespace Norvaskel {
namespace {

// Closer than this (millimetres) to a run's end or a layer's bound counts as
// on it: the kernel's own tolerance is coarser still.
constexpr double kOn = 1e-6;
// A run whose axis turns less than this (its cosine to the faces' normal)
// towards the faces runs along the layer.
constexpr double kAlong = 1e-9;

RVVector3D Sub(const RVPoint3D& a, const RVPoint3D& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
RVPoint3D Add(const RVPoint3D& a, const RVVector3D& v, double f) {
    return {a.x + v.x * f, a.y + v.y * f, a.z + v.z * f};
}
double Dot(const RVVector3D& a, const RVVector3D& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// A section lying in a plane: its centre and the images of the section's x
// and y axes (scaled by nothing: a section point (x, y) lies at
// centre + x * axisX + y * axisY).
struct Cap {
    RVPoint3D centre;
    RVVector3D axisX;
    RVVector3D axisY;
};

struct Range {
    double min = 0;
    double max = 0;
};

// How far the section reaches from its centre along a direction whose
// components along the section's axes are (a, b).
double Support(const StraightRun& run, double a, double b) {
    const double hx = run.width / 2 * a, hy = run.height / 2 * b;
    return run.section == StraightRun::Section::kEllipse ? std::hypot(hx, hy) : std::abs(hx) + std::abs(hy);
}

Range Extent(const StraightRun& run, const Cap& cap, const RVVector3D& direction) {
    const double centre = Dot(cap.centre, direction);
    const double reach = Support(run, Dot(cap.axisX, direction), Dot(cap.axisY, direction));
    return {centre - reach, centre + reach};
}

Range Extent(const StraightRun& run, const Cap (&caps)[2], const RVVector3D& direction) {
    const Range a = Extent(run, caps[0], direction), b = Extent(run, caps[1], direction);
    return {std::min(a.min, b.min), std::max(a.max, b.max)};
}

BoundingCube BoxOf(const StraightRun& run, const Cap (&caps)[2]) {
    const Range x = Extent(run, caps, {1, 0, 0}), y = Extent(run, caps, {0, 1, 0}), z = Extent(run, caps, {0, 0, 1});
    BoundingCube box;
    box.min = {x.min, y.min, z.min};
    box.max = {x.max, y.max, z.max};
    return box;
}

enum class Fit { kInside, kOutside, kAcross };

Fit FitIn(const Range& range, double min, double max) {
    if (range.max < min - kOn || range.min > max + kOn) return Fit::kOutside;
    if (range.min >= min - kOn && range.max <= max + kOn) return Fit::kInside;
    return Fit::kAcross;
}

}  // namespace

BoundingCube StraightRun::Box() const {
    const RVVector3D axis = Sub(end, start);
    if (Dot(axis, axis) <= 0 || !(width > 0) || !(height > 0)) return {};
    const Cap caps[2] = {{start, sectionX, sectionY}, {end, sectionX, sectionY}};
    return BoxOf(*this, caps);
}

HostLayer WallLayer(const RVPoint2D& start, const RVPoint2D& end, double thickness, double foot, double height) {
    HostLayer layer;
    const double length = std::hypot(end.x - start.x, end.y - start.y);
    if (!(length > 0) || !(thickness > 0) || !(height > 0)) return layer;
    const RVVector3D along{(end.x - start.x) / length, (end.y - start.y) / length, 0};
    const RVPoint3D origin{start.x, start.y, 0};
    layer.normal = {-along.y, along.x, 0};
    const double line = Dot(origin, layer.normal);
    layer.nearFace = line - thickness / 2;
    layer.farFace = line + thickness / 2;
    const double from = Dot(origin, along);
    layer.bounds[0] = {along, from, from + length};
    layer.bounds[1] = {{0, 0, 1}, foot, foot + height};
    layer.boundCount = 2;
    const double dx = std::abs(layer.normal.x) * thickness / 2, dy = std::abs(layer.normal.y) * thickness / 2;
    layer.box.min = {std::min(start.x, end.x) - dx, std::min(start.y, end.y) - dy, foot};
    layer.box.max = {std::max(start.x, end.x) + dx, std::max(start.y, end.y) + dy, foot + height};
    return layer;
}

RunCrossing CrossLayer(const StraightRun& run, const HostLayer& layer) {
    RunCrossing crossing;
    const RVVector3D axis = Sub(run.end, run.start);
    const double length = std::sqrt(Dot(axis, axis));
    if (!(length > 0) || !(run.width > 0) || !(run.height > 0) || !(layer.farFace > layer.nearFace)) return crossing;
    const RVVector3D d{axis.x / length, axis.y / length, axis.z / length};
    const double towards = Dot(layer.normal, d);
    if (std::abs(towards) < kAlong) return crossing;
    // The caps where the run's infinite prism meets the two faces: a section
    // point slides along the axis until it reaches the face.
    const double slideX = -Dot(layer.normal, run.sectionX) / towards;
    const double slideY = -Dot(layer.normal, run.sectionY) / towards;
    const RVVector3D capX = Add(run.sectionX, d, slideX), capY = Add(run.sectionY, d, slideY);
    const double at = Dot(layer.normal, run.start);
    const Cap caps[2] = {{Add(run.start, d, (layer.nearFace - at) / towards), capX, capY},
                         {Add(run.start, d, (layer.farFace - at) / towards), capX, capY}};

    // How far along the run the crossing reaches, from its start.
    Range along = Extent(run, caps, d);
    const double origin = Dot(run.start, d);
    along = {along.min - origin, along.max - origin};
    const Fit onRun = FitIn(along, 0, length);
    if (onRun == Fit::kOutside) {
        crossing.kind = CrossingKind::kClear;
        return crossing;
    }
    bool sure = onRun == Fit::kInside;
    for (int i = 0; i < layer.boundCount; ++i) {
        const HostLayer::Bound& bound = layer.bounds[i];
        const Fit fit = FitIn(Extent(run, caps, bound.direction), bound.min, bound.max);
        if (fit == Fit::kOutside) {
            crossing.kind = CrossingKind::kClear;
            return crossing;
        }
        sure = sure && fit == Fit::kInside;
    }
    if (!sure) return crossing;
    crossing.kind = CrossingKind::kCrossing;
    crossing.box = BoxOf(run, caps);
    return crossing;
}

}  // namespace Norvaskel
