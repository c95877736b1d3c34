#include "objects/equipment/AccessoryAlignment.h"

#include <cmath>
#include <vector>

#include "model/equipment/RVMEPEquipmentObj.h"
#include "model/placeholders/RVMEPPlaceholderObj.h"
#include "module/host/GeometryHelpers.h"
#include "rvfc/SDKLayer.h"

namespace Norvaskel {
namespace {

// Two connector directions are the same within the point tolerance.
constexpr double kSameDirectionSquared = 1e-14;

double SquaredDistance(const RVVector3D& a, const RVVector3D& b) {
    const double x = a.x - b.x;
    const double y = a.y - b.y;
    const double z = a.z - b.z;
    return x * x + y * y + z * z;
}

RVVector3D Normalised(const RVVector3D& v) {
    const double length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    if (length == 0) return v;
    return {v.x / length, v.y / length, v.z / length};
}

// The frames are orthonormal: the transpose undoes them.
RVTransformMatrix Transposed(const RVTransformMatrix& m) {
    RVTransformMatrix t;
    t.row1 = {m.row1.x, m.row2.x, m.row3.x};
    t.row2 = {m.row1.y, m.row2.y, m.row3.y};
    t.row3 = {m.row1.z, m.row2.z, m.row3.z};
    t.offset = {};
    return t;
}

}  // namespace

bool AlignAccessoryToPlaceholder(RVHandle accessory, RVHandle placeholder, RVTransformMatrix& rotation) {
    int32_t discipline = 0;
    int32_t type = 0;
    if (!accessory || !placeholder || !IdentifyMEPPlaceholder(placeholder, discipline, type)) return false;
    const RVMEPEquipmentObj equipment(accessory);
    std::vector<MEPConnectorData> connectors;
    if (!equipment.GetConnectorData(connectors, discipline)) return false;
    const RVHandle reference = equipment.FindPrimaryConnector(discipline);
    if (!reference) return false;

    // The collected records hold the connectors' world positions.
    const MEPConnectorData* own = nullptr;
    for (const MEPConnectorData& c : connectors)
        if (c.Object == reference) own = &c;
    if (!own) return false;
    const RVPoint3D first = own->Position;
    const MEPConnectorData* second = nullptr;
    for (const MEPConnectorData& c : connectors) {
        if (c.Object == reference || SquaredDistance(c.Direction, own->Direction) >= kSameDirectionSquared) continue;
        second = &c;
        break;
    }
    if (!second) return false;
    gSDK->HighlightObject(placeholder, {});

    const std::vector<RVPoint3D> points = RVMEPPlaceholderObj(placeholder, true).GetConnectionPoints();
    if (points.size() < 2) return false;
    const RVVector3D along =
        Normalised({points[1].x - points[0].x, points[1].y - points[0].y, points[1].z - points[0].z});
    const RVVector3D axis =
        Normalised({second->Position.x - first.x, second->Position.y - first.y, second->Position.z - first.z});
    // Into the accessory's frame, where its axis is the third one, and out of
    // the placeholder's.
    rotation = Transposed(MatrixFromDirection(along)).After(MatrixFromDirection(axis));
    return true;
}

RVTransformMatrix TurnedInPlace(const RVTransformMatrix& placement, const RVTransformMatrix& rotation) {
    RVTransformMatrix turned = placement;
    turned.offset = {};
    turned = rotation.After(turned);
    turned.offset = placement.offset;
    return turned;
}

}  // namespace Norvaskel
