#pragma once
// A wall: its line in plan from its start to its end point, its thickness
// and height, and the objects inserted into it.
#include "rvfc/RVObject.h"

namespace RVFC::RVObjects {

class RVWallObj : public RVObject {
public:
    // The handle names a wall, or nothing; a wall gone answers as no
    // wall.
    explicit RVWallObj(RVHandle object);

    bool IsWall() const { return m_isWall; }
    // The origin for no wall.
    RVPoint2D GetStartPoint() const { return m_geometry.start; }
    RVPoint2D GetEndPoint() const { return m_geometry.end; }
    double GetThickness() const { return m_geometry.thickness; }
    double GetHeight() const { return m_geometry.height; }
    // The distance along the line from the start point to the foot of the
    // perpendicular from the point, not limited to the wall's length; 0 for no
    // wall.
    double OffsetAlong(const RVPoint2D& point) const;

private:
    RVWallGeometry m_geometry;
    bool m_isWall = false;
};

}  // namespace RVFC::RVObjects
