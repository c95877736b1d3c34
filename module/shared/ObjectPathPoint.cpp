/*
 * Finds a representative point on a parametric object's path: the curve's point at parameter 0.5,
 * or the average of a 2D or 3D polygon's vertices.
 */
#include "shared/ObjectPathPoint.h"

#include "rvfc/RVParametricObj.h"
#include "rvfc/RVPolygon2DObj.h"
#include "rvfc/RVPolygon3DObj.h"
#include "rvfc/SDKLayer.h"

namespace Norvaskel {

RVPoint3D ObjectPathPoint(RVHandle object) {
    const RVHandle path = RVFC::RVObjects::RVParametricObj(object).GetPathHandle();
    if (!path) return {};
    RVPoint3D sum;
    size_t count = 0;
    switch (gSDK->GetObjectTypeCode(path)) {
        case RVObjectType::kCurve: {
            RVPoint3D middle;
            // A curve that cannot be evaluated gives the origin.
            return gSDK->EvaluateCurveAt(path, 0.5, middle) ? middle : RVPoint3D{};
        }
        case RVObjectType::kPolygon2D:
            // Only x and y are summed for a 2D polygon, so z stays at its initial value.
            for (const RVPolyVertex2D& v : RVFC::RVObjects::RVPolygon2DObj(path).GetVertices().vertices) {
                sum.x += v.point.x;
                sum.y += v.point.y;
                ++count;
            }
            break;
        case RVObjectType::kPolygon3D:
            for (const RVPoint3D& v : RVFC::RVObjects::RVPolygon3DObj(path).GetPolygon().vertices) {
                sum.x += v.x;
                sum.y += v.y;
                sum.z += v.z;
                ++count;
            }
            break;
        default:
            return {};
    }
    // A polygon with no vertices returns the origin instead of dividing by zero.
    if (count == 0) return {};
    const auto n = static_cast<double>(count);
    // Vertices (0,0), (4,0), (4,2) and (0,2) sum to (8,4), and 8/4 and 4/4 give the point (2,1).
    return {sum.x / n, sum.y / n, sum.z / n};
}

}  // namespace Norvaskel
