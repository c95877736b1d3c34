/*
 * Builds the outline hull of a profile group from the host's box and vertex data. OwnProfileHull
 * skips empty and host-internal entries and judges only the first other member. It refuses a
 * member with a placement of its own, and hands shapes to ShapeHull and polygons to PolygonHull.
 */
#include "model/components/OwnProfileHull.h"

#include <cmath>
#include <vector>

#include "rvfc/RVPolygon2DObj.h"
#include "rvfc/SDKLayer.h"

namespace Norvaskel {
namespace {

std::optional<OutlineHull> ShapeHull(RVHandle shape, int16_t type, double rotation) {
    RVRect2D box;
    double rx = 0, ry = 0;
    if (!gSDK->GetShapeBox(shape, box, rx, ry)) return std::nullopt;
    // A plain rectangle has no corner radii, whatever the host reports.
    if (type == RVObjectType::kRectangle) rx = ry = 0;
    // An oval's radii are half its box: a 4 by 2 box gives rx 2 and ry 1.
    if (type == RVObjectType::kOval) {
        rx = std::abs(box.right - box.left) / 2;
        ry = std::abs(box.top - box.bottom) / 2;
    }
    const bool circle = type == RVObjectType::kOval && std::abs(rx - ry) < 1e-9;
    // remainder gives the distance to the nearest multiple of 90, so 180 or -90 count as right
    // angles and 45 does not.
    const bool rightAngle = std::abs(std::remainder(rotation, 90.0)) < 1e-9;
    return OutlineHull::OfBox(box, rx, ry, rightAngle || circle ? OutlineForm::kCurve : OutlineForm::kPolygon);
}

std::optional<OutlineHull> PolygonHull(RVHandle polygon) {
    std::vector<RVPoint2D> corners;
    for (const RVPolyVertex2D& vertex : RVFC::RVObjects::RVPolygon2DObj(polygon).GetVertices().vertices) {
        // A single arc vertex makes the whole polygon unusable.
        if (vertex.arcRadius > 0) return std::nullopt;
        corners.push_back(vertex.point);
    }
    if (corners.size() < 3) return std::nullopt;
    return OutlineHull::OfPoints(corners);
}

}  // namespace

std::optional<OutlineHull> OwnProfileHull(RVHandle profileGroup, double rotation) {
    HostSDK* sdk = gSDK;
    for (RVHandle member = sdk->GetFirstMemberObject(profileGroup); member; member = sdk->GetNextObject(member)) {
        const int16_t type = sdk->GetObjectTypeCode(member);
        if (type == RVObjectType::kNone || type == RVObjectType::kHostInternal) continue;
        RVTransformMatrix placement;
        // A member whose matrix can be read and differs from the default matrix is placed by
        // itself.
        if (sdk->GetObjectMatrix(member, placement) && !(placement == RVTransformMatrix{})) return std::nullopt;
        switch (type) {
            case RVObjectType::kRectangle:
            case RVObjectType::kRoundedRectangle:
            case RVObjectType::kOval:
                return ShapeHull(member, type, rotation);
            case RVObjectType::kPolygon2D:
            case RVObjectType::kPolyline2D:
                return PolygonHull(member);
            default:
                return std::nullopt;
        }
    }
    return std::nullopt;
}

}  // namespace Norvaskel
