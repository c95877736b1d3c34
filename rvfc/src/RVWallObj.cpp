/*
 * Caches a wall's start and end points at construction and projects points onto the wall's line.
 */
#include "rvfc/RVWallObj.h"

#include <cmath>

#include "rvfc/Assert.h"
#include "rvfc/SDKLayer.h"

namespace RVFC::RVObjects {

RVWallObj::RVWallObj(RVHandle object) : RVObject(object) {
    NK_ASSERT(IsNoneOrOfType(object, {RVObjectType::kWall}));
    m_isWall = object && gSDK->GetWallGeometry(object, m_geometry);
    // Clears anything a failed read left behind, so m_geometry is zero whenever m_isWall is false.
    if (!m_isWall) m_geometry = {};
}

double RVWallObj::OffsetAlong(const RVPoint2D& point) const {
    const double dx = m_geometry.end.x - m_geometry.start.x, dy = m_geometry.end.y - m_geometry.start.y;
    const double length = std::hypot(dx, dy);
    if (!m_isWall || length <= 0) return 0;
    // Signed distance along the wall from its start. Start (0,0), end (10,0) and point (3,4) give
    // 3, and points behind the start give negative values.
    return ((point.x - m_geometry.start.x) * dx + (point.y - m_geometry.start.y) * dy) / length;
}

}  // namespace RVFC::RVObjects
