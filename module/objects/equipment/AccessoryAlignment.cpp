/*
 * Computes the turn that lays an accessory's connector axis along a placeholder's line, and
 * applies such a turn to a placement about its insertion point. AlignAccessoryToPlaceholder finds
 * the reference connector and a second connector facing the same way, and takes the line between
 * them as the axis. It takes the placeholder's first two connection points as the target and asks
 * TurnOnto for the rotation. TurnedInPlace then combines that rotation with a placement while
 * keeping the placement's offset.
 */
#include "objects/equipment/AccessoryAlignment.h"

#include <cmath>
#include <vector>

#include "model/equipment/RVMEPEquipmentObj.h"
#include "model/placeholders/RVMEPPlaceholderObj.h"
#include "rvfc/SDKLayer.h"

namespace Norvaskel {
namespace {

// Two connector directions are the same within the point tolerance.
constexpr double kSameDirectionSquared = 1e-14;
// Below this sine two unit directions are taken as parallel.
constexpr double kParallelSine = 1e-9;

// This is compared with kSameDirectionSquared. Two unit directions therefore count as alike only
// when their difference is shorter than about 1e-7.
double SquaredDistance(const RVVector3D& a, const RVVector3D& b) {
    const double x = a.x - b.x;
    const double y = a.y - b.y;
    const double z = a.z - b.z;
    return x * x + y * y + z * z;
}

// A zero vector is returned unchanged rather than divided by zero.
RVVector3D Normalised(const RVVector3D& v) {
    const double length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    if (length == 0) return v;
    return {v.x / length, v.y / length, v.z / length};
}

double Dot(const RVVector3D& a, const RVVector3D& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

RVVector3D Cross(const RVVector3D& a, const RVVector3D& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// The shortest turn of unit vector `from` onto unit vector `to`, about their
// common normal, so that what is level across a level run stays level and
// nothing is turned over. Opposite directions turn half round about the
// vertical, or about x for a vertical axis.
RVTransformMatrix TurnOnto(const RVVector3D& from, const RVVector3D& to) {
    const RVVector3D normal = Cross(from, to);
    // For unit vectors, the cross product's length is the sine of their angle and the dot product
    // is its cosine.
    const double sine = std::sqrt(Dot(normal, normal));
    const double cosine = Dot(from, to);
    RVVector3D k;
    if (sine > kParallelSine) {
        k = {normal.x / sine, normal.y / sine, normal.z / sine};
    } else if (cosine > 0) {
        // The directions already agree, so the default matrix is returned with no turn.
        return {};
    } else {
        // The vertical is the half-turn axis unless from is itself within kParallelSine of
        // vertical; then x is used, because a turn about a parallel axis would do nothing.
        k = std::abs(from.z) < 1 - kParallelSine ? RVVector3D{0, 0, 1} : RVVector3D{1, 0, 0};
    }
    // Example: turning (1,0,0) onto (0,1,0) gives normal (0,0,1), sine 1, cosine 0 and a quarter
    // turn, so the x axis becomes (0,1,0).
    const double angle = std::atan2(sine, cosine);
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    // Rodrigues' formula: v is rotated about the unit axis k by the angle whose cosine is c and
    // sine is s.
    const auto turn = [&](const RVVector3D& v) {
        const RVVector3D kv = Cross(k, v);
        const double along = Dot(k, v) * (1 - c);
        return RVVector3D{v.x * c + kv.x * s + k.x * along, v.y * c + kv.y * s + k.y * along,
                          v.z * c + kv.z * s + k.z * along};
    };
    RVTransformMatrix m;
    // The rows hold the images of the three unit axes.
    m.row1 = turn({1, 0, 0});
    m.row2 = turn({0, 1, 0});
    m.row3 = turn({0, 0, 1});
    return m;
}

}  // namespace

bool AlignAccessoryToPlaceholder(RVHandle accessory, RVHandle placeholder, RVTransformMatrix& rotation) {
    Discipline discipline = Discipline::kNone;
    ComponentType type = ComponentType::kUnknown;
    if (!accessory || !placeholder || !IdentifyMEPPlaceholder(placeholder, discipline, type)) return false;
    const RVMEPEquipmentObj equipment(accessory);
    std::vector<MEPConnectorData> connectors;
    if (!equipment.GetConnectorData(connectors, discipline)) return false;
    const RVHandle reference = equipment.FindPrimaryConnector(discipline);
    if (!reference) return false;

    // The collected records hold the connectors' world positions.
    const MEPConnectorData* own = nullptr;
    // There is no break, so when several records share the reference object, the last one wins.
    for (const MEPConnectorData& c : connectors)
        if (c.Object == reference) own = &c;
    if (!own) return false;
    const RVPoint3D first = own->Position;
    const MEPConnectorData* second = nullptr;
    for (const MEPConnectorData& c : connectors) {
        // The reference itself and any connector facing elsewhere are skipped. The first remaining
        // connector defines the axis.
        if (c.Object == reference || SquaredDistance(c.Direction, own->Direction) >= kSameDirectionSquared) continue;
        second = &c;
        break;
    }
    if (!second) return false;
    // The highlight happens before the placeholder's points are read, so it stays even when the
    // call then returns false.
    gSDK->HighlightObject(placeholder, {});

    const std::vector<RVPoint3D> points = RVMEPPlaceholderObj(placeholder, true).GetConnectionPoints();
    if (points.size() < 2) return false;
    const RVVector3D along =
        Normalised({points[1].x - points[0].x, points[1].y - points[0].y, points[1].z - points[0].z});
    const RVVector3D axis =
        Normalised({second->Position.x - first.x, second->Position.y - first.y, second->Position.z - first.z});
    // rotation is written only on this path; every false return leaves it untouched.
    rotation = TurnOnto(axis, along);
    return true;
}

RVTransformMatrix TurnedInPlace(const RVTransformMatrix& placement, const RVTransformMatrix& rotation) {
    RVTransformMatrix turned = placement;
    turned.offset = {};
    // With the offset zeroed, the rotation acts about the insertion point. Restoring the offset
    // afterwards keeps the object in place.
    turned = rotation.After(turned);
    turned.offset = placement.offset;
    return turned;
}

}  // namespace Norvaskel
