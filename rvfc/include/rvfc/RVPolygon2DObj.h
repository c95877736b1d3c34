#pragma once
// A 2D polygon or polyline (host types 5 and 21) with its holes.
#include "rvfc/RVObject.h"

namespace RVFC::RVObjects {

class RVPolygon2DObj : public RVObject {
public:
    // The handle names a 2D polygon or polyline, or nothing.
    explicit RVPolygon2DObj(RVHandle object);
    // Makes a new one where new objects go; null without vertices.
    explicit RVPolygon2DObj(const RVPolyline2D& outline);
    explicit RVPolygon2DObj(const RVPolygon2D& polygon);

    // The outline with its arc vertices; empty for no object.
    RVPolyline2D GetVertices() const;
    bool SetVertices(const RVPolyline2D& outline) const;
    // The outline's vertices as corners.
    RVPolygon2D GetPolygon() const;
    bool AddVertex(const RVPoint2D& point, double arcRadius = 0) const;
    bool SetClosed(bool closed) const;
    // Cuts the closed outline from the polygon.
    bool AddHole(const RVPolyline2D& hole) const;
    std::vector<RVPolyline2D> GetHoles() const;
};

}  // namespace RVFC::RVObjects
